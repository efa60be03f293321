/*
 * Tests platform::IniDocument against files in a fresh temporary folder. It covers reading with
 * defaults, key matching, the cut read buffer, replacing values in place, appending new keys and
 * sections, line breaks inside values, and refusing to write over a file that could not be read. A
 * document is read once with Read, changed in memory with SetValue, and touches the file only on
 * Write. Put and Slurp write and read the raw bytes around it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>

#include <filesystem>

#include "platform/ini_file.h"
#include "support/unreadable_file.h"
#include "test_files.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  // Every test uses the same file name inside its own QTemporaryDir, which is removed with the
  // fixture.
  std::string Path() const { return dir_.filePath(QStringLiteral("config.dat")).toStdString(); }
  platform::IniDocument Read() const { return platform::IniDocument::Read(Path()); }
  QTemporaryDir dir_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsDefault) {
  // A missing file reads as kMissing, not as a failure, and every lookup falls back to its
  // default, which is empty unless one is given.
  EXPECT_EQ(Read().read(), platform::FileRead::kMissing);
  EXPECT_EQ(Read().Value("设置", "姓氏"), "");
  EXPECT_EQ(Read().Value("设置", "姓氏", "x"), "x");
  Put(Path(), "[其它]\r\n姓氏=王\r\n");
  const platform::IniDocument document = Read();
  EXPECT_EQ(document.read(), platform::FileRead::kRead);
  EXPECT_EQ(document.Value("设置", "姓氏"), "");
  EXPECT_EQ(document.Value("其它", "性别"), "");
  EXPECT_EQ(document.Value("其它", "姓氏"), "王");
}

TEST_F(IniFileTest, ReadsTheWindowsWay) {
  Put(Path(),
      "; comment\n[Settings]\nNames=no\nName 2=no\nName = two words  \nQuoted=\"  kept  \"\n"
      "[设置]\r\n姓氏2=李\r\n姓氏 名=王\r\n姓氏=欧阳\r\n名字记录=张 三;1;2|\r\n");
  const platform::IniDocument document = Read();
  // A key that begins with the one asked for is another key.
  EXPECT_EQ(document.Value("settings", "NAME"), "two words");
  // The surrounding quotes are removed, but the spaces inside them are kept.
  EXPECT_EQ(document.Value("Settings", "Quoted"), "  kept  ");
  EXPECT_EQ(document.Value("设置", "姓氏"), "欧阳");
  // Spaces, semicolons and the bar inside a value are part of it; only a line beginning with ; is
  // a comment.
  EXPECT_EQ(document.Value("设置", "名字记录"), "张 三;1;2|");
}

TEST_F(IniFileTest, ValueComesBackCutToTheReadBuffer) {
  std::string long_value(20000, 'a');
  platform::IniDocument document;
  document.SetValue("设置", "名字记录", long_value);
  ASSERT_TRUE(document.Write(Path()));
  std::string read = Read().Value("设置", "名字记录");
  // Value returns at most 10239 characters, WholeValue returns all 20000, and a value of exactly
  // 10239 comes back whole.
  EXPECT_EQ(read.size(), 10239u);
  EXPECT_EQ(read, long_value.substr(0, 10239));
  EXPECT_EQ(Read().WholeValue("设置", "名字记录"), long_value);
  std::string exact(10239, 'b');
  document.SetValue("设置", "名字记录", exact);
  ASSERT_TRUE(document.Write(Path()));
  EXPECT_EQ(Read().Value("设置", "名字记录"), exact);
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndAppendsNewKeysAndSections) {
  Put(Path(), "[设置]\r\n姓氏=李\r\n性别=1\r\n\r\n[其它]\r\nx=1\r\n");
  platform::IniDocument document = Read();
  document.SetValue("设置", "姓氏", "欧阳");
  document.SetValue("设置", "名字个数", "0");
  document.SetValue("新", "k", "v");
  // SetValue changes only the document; the file keeps its old bytes until Write.
  EXPECT_EQ(Slurp(Path()), "[设置]\r\n姓氏=李\r\n性别=1\r\n\r\n[其它]\r\nx=1\r\n");  // until written
  ASSERT_TRUE(document.Write(Path()));
  // The new key goes after the section's last key, ahead of its blank line, and the new section
  // goes at the end.
  EXPECT_EQ(Slurp(Path()),
            "[设置]\r\n姓氏=欧阳\r\n性别=1\r\n名字个数=0\r\n\r\n[其它]\r\nx=1\r\n[新]\r\nk=v\r\n");
}

TEST_F(IniFileTest, ValueWithALineBreakReadsAsTheWrittenFileDoes) {
  // The entry's line break ends its line in the file: what follows it is a
  // line of its own, there and in the document.
  platform::IniDocument document;
  document.SetValue("设置", "组合的字", "圣\n诚");
  document.SetValue("设置", "英文名字", "Tom\r");
  document.SetValue("设置", "组合的字", "杰");
  // The second set of 组合的字 replaces only the first line, so 诚 stays as a line of its own; a
  // trailing \r stays in the value, ahead of the CRLF that ends the line.
  EXPECT_EQ(document.Content(), "[设置]\r\n组合的字=杰\r\n诚\r\n英文名字=Tom\r\r\n");
  ASSERT_TRUE(document.Write(Path()));
  EXPECT_EQ(Read().Content(), document.Content());
}

TEST_F(IniFileTest, SetValuesChangeOnlyTheirLinesAndReadBackAtOnce) {
  // The lines that are set live beside the bytes as read; the document reads
  // and writes as one, whatever the order of the sets.
  struct Set {
    const char* section;
    const char* key;
    const char* value;
  };
  struct Case {
    const char* stored;
    std::vector<Set> sets;
    const char* content;
  };
  const Case cases[] = {
      {"[s]\nk=1", {{"s", "k", "2"}}, "[s]\r\nk=2\r\n"},
      {"[s]\nk=1", {{"s", "n", "2"}}, "[s]\r\nk=1\r\nn=2\r\n"},
      {"[s]\r\nk=1\r\n\r\n[t]\r\nx=1", {{"s", "n", "3"}, {"T", "X", "2"}},
       "[s]\r\nk=1\r\nn=3\r\n\r\n[t]\r\nX=2\r\n"},
      {"a\r", {{"s", "k", "v"}}, "a\r\n[s]\r\nk=v\r\n"},
      // Keys that begin with the key set are other keys.
      {"[s]\nkk=1\nk x=2\nk =3\n", {{"s", "k", "4"}, {"s", "kk", "5"}}, "[s]\r\nkk=5\r\nk x=2\r\nk=4\r\n"},
      {"[s]\nkk=1\n", {{"s", "k", "2"}}, "[s]\r\nkk=1\r\nk=2\r\n"},
      {"[s]\r\nk=1\r\nz=9\r\n",
       {{"s", "k", "2"}, {"s", "n", "3"}, {"s", "k", "4"}, {"s", "n", "5"}, {"s", "m", "6"}, {"s", "z", "\"q\""}},
       "[s]\r\nk=4\r\nz=\"q\"\r\nn=5\r\nm=6\r\n"},
  };
  // Each case starts from its stored bytes and checks that every set reads back at once through
  // both Value and WholeValueInPlace. It then checks that the content in memory, the file on disk
  // and a fresh read all agree.
  for (const Case& c : cases) {
    Put(Path(), c.stored);
    platform::IniDocument document = Read();
    for (const Set& set : c.sets) {
      document.SetValue(set.section, set.key, set.value);
      std::string value = set.value;
      // A quoted value reads back without its quotes.
      if (value.front() == '"') value = value.substr(1, value.size() - 2);
      EXPECT_EQ(document.Value(set.section, set.key), value) << c.stored << " " << set.key;
      EXPECT_EQ(document.WholeValueInPlace(set.section, set.key), value) << c.stored << " " << set.key;
    }
    EXPECT_EQ(document.Content(), c.content) << c.stored;
    ASSERT_TRUE(document.Write(Path()));
    EXPECT_EQ(Slurp(Path()), c.content) << c.stored;
    EXPECT_EQ(Read().Content(), c.content) << c.stored;
  }
  EXPECT_EQ(Read().WholeValueInPlace("s", "none"), "");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndKeepsKeyOrder) {
  platform::IniDocument document;
  for (const char* key : {"姓氏", "性别", "名字个数"}) document.SetValue("设置", key, "1");
  // Setting a key again keeps its first position, and an empty value is written as key= rather
  // than being removed.
  document.SetValue("设置", "姓氏", "");
  ASSERT_TRUE(document.Write(Path()));
  EXPECT_EQ(Slurp(Path()), "[设置]\r\n姓氏=\r\n性别=1\r\n名字个数=1\r\n");
  // Write fails when the target folder does not exist.
  EXPECT_FALSE(document.Write(dir_.filePath(QStringLiteral("no/such/dir/x.dat")).toStdString()));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  Put(Path(), "[设置]\r\n姓氏=王\r\n");
  EXPECT_EQ(Read().WholeValue("设置", "姓氏"), "王");

  // A folder in the file's place cannot be read by anybody.
  std::filesystem::remove(Path());
  std::filesystem::create_directory(Path());
  platform::IniDocument document = Read();
  // A folder in the file's place reads as kFailed; Write then refuses and the folder stays.
  EXPECT_EQ(document.read(), platform::FileRead::kFailed);
  EXPECT_EQ(document.Value("设置", "姓氏", "x"), "x");
  document.SetValue("设置", "姓氏", "李");
  EXPECT_FALSE(document.Write(Path()));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));

  // A file that may be written but not read: written over, it would lose
  // every other key.
  std::filesystem::remove(Path());
  const std::string kept = "[设置]\r\n名字记录=张 三;1;2|\r\n[其它]\r\nx=1\r\n";
  Put(Path(), kept);
  {
    // Mode 0222 is write-only; a process that can still read such a file, such as one running as
    // the superuser, skips the rest of this check.
    UnreadableFile unreadable(Path(), 0222);
    if (!unreadable.Active()) GTEST_SKIP() << "this process can read a file without read bits";
    document = Read();
    EXPECT_EQ(document.read(), platform::FileRead::kFailed);
    EXPECT_EQ(document.WholeValue("设置", "名字记录"), "");
    document.SetValue("设置", "姓氏", "李");
    EXPECT_FALSE(document.Write(Path()));
  }
  chmod(Path().c_str(), 0644);
  // Once the read bits are restored, the file still holds exactly what was there before.
  EXPECT_EQ(Slurp(Path()), kept);
  // A document made by Unreadable also refuses to write.
  EXPECT_FALSE(platform::IniDocument::Unreadable().Write(Path()));
  EXPECT_EQ(Slurp(Path()), kept);
}

}  // namespace
