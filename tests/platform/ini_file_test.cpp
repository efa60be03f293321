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
  std::string Path() const { return dir_.filePath(QStringLiteral("config.dat")).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsDefault) {
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏"), "");
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏", "x"), "x");
  Put(Path(), "[其它]\r\n姓氏=王\r\n");
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏"), "");
  EXPECT_EQ(platform::ReadIniValue(Path(), "其它", "性别"), "");
  EXPECT_EQ(platform::ReadIniValue(Path(), "其它", "姓氏"), "王");
}

TEST_F(IniFileTest, ReadsTheWindowsWay) {
  Put(Path(),
      "; comment\n[Settings]\nName = two words  \nQuoted=\"  kept  \"\n"
      "[设置]\r\n姓氏=欧阳\r\n名字记录=张 三;1;2|\r\n");
  EXPECT_EQ(platform::ReadIniValue(Path(), "settings", "NAME"), "two words");
  EXPECT_EQ(platform::ReadIniValue(Path(), "Settings", "Quoted"), "  kept  ");
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏"), "欧阳");
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "名字记录"), "张 三;1;2|");
}

TEST_F(IniFileTest, ValueComesBackCutToTheReadBuffer) {
  std::string long_value(20000, 'a');
  ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", "名字记录", long_value));
  std::string read = platform::ReadIniValue(Path(), "设置", "名字记录");
  EXPECT_EQ(read.size(), 10239u);
  EXPECT_EQ(read, long_value.substr(0, 10239));
  EXPECT_EQ(platform::ReadWholeIniValue(Path(), "设置", "名字记录"), long_value);
  std::string exact(10239, 'b');
  ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", "名字记录", exact));
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "名字记录"), exact);
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndAppendsNewKeysAndSections) {
  Put(Path(), "[设置]\r\n姓氏=李\r\n性别=1\r\n\r\n[其它]\r\nx=1\r\n");
  ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", "姓氏", "欧阳"));
  ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", "名字个数", "0"));
  ASSERT_TRUE(platform::WriteIniValue(Path(), "新", "k", "v"));
  EXPECT_EQ(Slurp(Path()),
            "[设置]\r\n姓氏=欧阳\r\n性别=1\r\n名字个数=0\r\n\r\n[其它]\r\nx=1\r\n[新]\r\nk=v\r\n");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndKeepsKeyOrder) {
  for (const char* key : {"姓氏", "性别", "名字个数"}) {
    ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", key, "1"));
  }
  ASSERT_TRUE(platform::WriteIniValue(Path(), "设置", "姓氏", ""));
  EXPECT_EQ(Slurp(Path()), "[设置]\r\n姓氏=\r\n性别=1\r\n名字个数=1\r\n");
  EXPECT_FALSE(platform::WriteIniValue(dir_.filePath(QStringLiteral("no/such/dir/x.dat")).toStdString(),
                                       "s", "k", "v"));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  bool read_failed = true;
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏", "", &read_failed), "");
  EXPECT_FALSE(read_failed);  // a missing file is no failure
  Put(Path(), "[设置]\r\n姓氏=王\r\n");
  EXPECT_EQ(platform::ReadWholeIniValue(Path(), "设置", "姓氏", "", &read_failed), "王");
  EXPECT_FALSE(read_failed);

  // A folder in the file's place cannot be read by anybody.
  std::filesystem::remove(Path());
  std::filesystem::create_directory(Path());
  EXPECT_EQ(platform::ReadIniValue(Path(), "设置", "姓氏", "x", &read_failed), "x");
  EXPECT_TRUE(read_failed);
  EXPECT_FALSE(platform::WriteIniValue(Path(), "设置", "姓氏", "李"));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));

  // A file that may be written but not read: written over, it would lose
  // every other key.
  std::filesystem::remove(Path());
  const std::string kept = "[设置]\r\n名字记录=张 三;1;2|\r\n[其它]\r\nx=1\r\n";
  Put(Path(), kept);
  {
    UnreadableFile unreadable(Path(), 0222);
    if (!unreadable.Active()) GTEST_SKIP() << "this process can read a file without read bits";
    EXPECT_EQ(platform::ReadWholeIniValue(Path(), "设置", "名字记录", "", &read_failed), "");
    EXPECT_TRUE(read_failed);
    EXPECT_FALSE(platform::WriteIniValue(Path(), "设置", "姓氏", "李"));
  }
  chmod(Path().c_str(), 0644);
  EXPECT_EQ(Slurp(Path()), kept);
}

}  // namespace
