// The classic and English modes: their whole output is made in the pool step.
#include <algorithm>

#include "engine/data/name_pools.h"
#include "engine/generation/classic_mode.h"
#include "engine/generation/english_name_key.h"
#include "mode_fixture.h"

namespace {

// Object name of the list control that the English mode fills; the English tests read its rows and
// columns through this name.
const std::string kEnglishList = "超级列表框_英文列表";

// Reads the classic text back: entry i is surname + name + gap, and after
// every `per_block`-th entry two line breaks. Fails on any other layout.
std::vector<std::string> ParseClassicText(const std::string& text, const std::string& surname, size_t name_bytes,
                                          const std::string& gap, size_t per_block) {
  std::vector<std::string> names;
  size_t p = 0;
  // Walks the text with one offset p, so each check sees the bytes just after the previous entry.
  // With per_block 14, the break follows entries 14, 28 and so on, and it also follows the last
  // entry when the pool size is a multiple of 14.
  while (p < text.size()) {
    EXPECT_EQ(text.compare(p, surname.size(), surname), 0) << "entry " << names.size() + 1;
    p += surname.size();
    names.push_back(text.substr(p, name_bytes));
    p += name_bytes;
    EXPECT_EQ(text.compare(p, gap.size(), gap), 0) << "entry " << names.size();
    p += gap.size();
    if (names.size() % per_block == 0) {
      EXPECT_EQ(text.compare(p, 4, "\r\n\r\n"), 0) << "entry " << names.size();
      p += 4;
    }
    // HasFailure covers the whole current test, so once offsets drift, parsing stops instead of
    // reporting every later entry. A failure recorded earlier in the same test also stops it after
    // one entry.
    if (::testing::Test::HasFailure()) break;
  }
  return names;
}

// Expects every name to be followed by a comma. "a,b," gives {a, b}, while "a,b" gives only {a}
// and fails the check on start below.
std::vector<std::string> SplitNames(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t comma; (comma = list.find(',', start)) != std::string_view::npos; start = comma + 1) {
    names.emplace_back(list.substr(start, comma - start));
  }
  EXPECT_EQ(start, list.size());
  return names;
}

// Takes its argument by value, so the caller's vector keeps its order. Comparing two sorted copies
// compares them as multisets, and duplicates must occur equally often.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Arguments are surname, name, 1-based index and name length. Length 2 gives a two-space gap and a
// break after every 14th entry. Length 1 gives a three-space gap and a break after every 16th
// entry, as the cases at 14, 15 and 16 show.
TEST(ClassicEntry, GapAndEmptyLineAfterEveryBlock) {
  EXPECT_EQ(ClassicEntry("王", "子涵", 1, 2), "王子涵  ");
  EXPECT_EQ(ClassicEntry("王", "子涵", 14, 2), "王子涵  \r\n\r\n");
  EXPECT_EQ(ClassicEntry("王", "子涵", 15, 2), "王子涵  ");
  EXPECT_EQ(ClassicEntry("欧阳", "涵", 16, 1), "欧阳涵   \r\n\r\n");
  EXPECT_EQ(ClassicEntry("欧阳", "涵", 14, 1), "欧阳涵   ");
}

TEST_F(ModeTest, ClassicListsEveryNameOfThePoolOncePerOccurrence) {
  struct Case {
    std::string sex;
    int length;
    std::vector<std::string> pool;
    std::string gap;
    size_t per_block;
  } cases[] = {
      {"男", 2, SplitNames(MaleGivenNames), "  ", 14},
      {"女", 2, SplitNames(FemaleGivenNames), "  ", 14},  // its duplicates stand as often as in the pool
      {"男", 1, Characters(std::string(MaleNameChars)), "   ", 16},
      {"女", 1, Characters(std::string(FemaleNameChars)), "   ", 16},
  };
  // Pins the pool sizes, so a change in the name tables shows up here and not as a puzzling
  // mismatch below.
  EXPECT_EQ(cases[0].pool.size(), 2910u);
  EXPECT_EQ(cases[2].pool.size(), 1854u);
  for (const Case& c : cases) {
    SetInputs("王", c.sex, c.length, "单选框_经典起名");
    Run();
    const std::string text = run_.Control("编辑框_经典名字").text;
    // Each given-name character is read as two bytes, so a two-character name spans 4 bytes of the
    // text.
    const std::vector<std::string> names = ParseClassicText(text, "王", 2 * c.length, c.gap, c.per_block);
    EXPECT_EQ(Sorted(names), Sorted(c.pool)) << c.sex << c.length;
    // The pool is split in table order, so a run that kept that order fails this check.
    EXPECT_NE(names, c.pool) << "not shuffled";
    EXPECT_EQ(run_.Control("高级选择夹1").index, 10);
  }
  // The classic run writes only its edit box and leaves the scored list empty.
  EXPECT_TRUE(run_.Control("超级列表框_高分起名").rows.empty());
}

TEST_F(ModeTest, ClassicRunsShuffleAnewAndAnUnknownSexListsNothing) {
  SetInputs("王", "男", 2, "单选框_经典起名");
  Run();
  const std::string first = run_.Control("编辑框_经典名字").text;
  Run();
  // Two runs on the same inputs differ, so each run shuffles again rather than reusing an earlier
  // order.
  EXPECT_NE(run_.Control("编辑框_经典名字").text, first);

  SetInputs("王", "", 2, "单选框_经典起名");
  Run();
  EXPECT_EQ(run_.Control("编辑框_经典名字").text, "");
}

// Letters that are not mapped come back unchanged, as with b, i and s. The lookup is
// case-sensitive, so "X" is not turned into "sh".
TEST(EnglishNameKey, InitialMap) {
  struct Case {
    std::string initial, key;
  } cases[] = {
      {"a", "i"}, {"c", "s"},  {"j", "g"}, {"k", "ch"}, {"o", "a"}, {"q", "ch"}, {"x", "sh"},
      {"y", "e"}, {"z", "th"}, {"b", "b"}, {"i", "i"},  {"s", "s"}, {"", ""},    {"X", "X"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnglishNameKey(c.initial), c.key) << c.initial;
}

TEST(EnglishNameKey, CharacterInitial) {
  EXPECT_EQ(CharacterInitial("x", "xiao"), "x");
  EXPECT_EQ(CharacterInitial("X", "xiao"), "x");         // 声母 is lower-cased
  EXPECT_EQ(CharacterInitial("", "ai"), "a");            // zero initial: first letter of the pinyin
  EXPECT_EQ(CharacterInitial("", "Ou"), "O");            // taken as it stands
  EXPECT_EQ(CharacterInitial("", ""), "");
  EXPECT_EQ(CharacterInitial("X\xAD\x5A", ""), "x\xAD\x5A");  // 璟's second byte is 'Z': kept
}

class EnglishModeTest : public ModeTest {
 protected:
  // 晓 and 白 carry an initial, while 爱 and 欧 have none, so the key must come from their pinyin. In
  // the name rows, the fourth field matches the style: 女性化 selects 2, 男性化 selects 1, 中性化 selects
  // 3, and no style selects 0, as the tests below show.
  void SetUp() override {
    ModeTest::SetUp();
    for (const DictionaryRow& row : std::vector<DictionaryRow>{{{"晓", 10, 16, "金"}, "xiao", "x"},
                                                               {{"爱", 10, 13, "土"}, "ai"},
                                                               {{"欧", 8, 15, "土"}, "ou"},
                                                               {{"白", 5, 5, "水"}, "bai", "b"}}) {
      run_.db.AddCharacter(row);
    }
    for (const EnglishNameRow& name : std::vector<EnglishNameRow>{{"s", "sh", "Sharon", 2, "莎伦", "平原"},
                                                                  {"s", "sh", "Shawn", 1, "肖恩", "仁慈"},
                                                                  {"s", "", "Susan", 2, "苏珊", "百合"},
                                                                  {"i", "", "Irene", 2, "艾琳", "和平"},
                                                                  {"a", "", "Amy", 2, "艾米", "可爱"},
                                                                  {"b", "", "Bella", 2, "贝拉", "美丽"},
                                                                  {"s", "sh", "Shelley", 2, "雪莉", "草地"},
                                                                  {"s", "sh", "Shay", 3, "谢伊", "礼物"}}) {
      run_.db.AddEnglishName(name);
    }
  }

  void RunEnglish(const std::string& given_name, const char* style_radio) {
    SetInputs("王", "男", 2, "单选框_起英文名");
    run_.Control("编辑框_英文名字").text = given_name;
    for (const char* radio : {"单选框_男性化", "单选框_女性化", "单选框_中性化"}) {
      // Sets every style radio, so a style left checked by an earlier run cannot carry over.
      run_.Control(radio).checked = style_radio != nullptr && std::string(radio) == style_radio;
    }
    Run();
  }
};

TEST_F(EnglishModeTest, ListsTheNamesOfTheKeyAndStyleInTableOrder) {
  // Sharon and Shelley have key sh and style 2, and they come out in the order they were added.
  // Shawn and Shay have other styles, and Susan has no sh key.
  RunEnglish("晓明", "单选框_女性化");  // 晓: x, key sh
  const auto& rows = run_.Control(kEnglishList).rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (forms::Cells{"1", "Sharon", "莎伦", "平原"}));
  EXPECT_EQ(rows[1], (forms::Cells{"2", "Shelley", "雪莉", "草地"}));

  // A second run shows only its own rows, numbered from 1.
  RunEnglish("晓", "单选框_男性化");
  EXPECT_EQ(run_.Column(kEnglishList, 1), std::vector<std::string>{"Shawn"});
  EXPECT_EQ(run_.Column(kEnglishList, 0), std::vector<std::string>{"1"});
  RunEnglish("晓", "单选框_中性化");
  EXPECT_EQ(run_.Column(kEnglishList, 1), std::vector<std::string>{"Shay"});
}

TEST_F(EnglishModeTest, KeyComesFromTheInitialOrThePinyin) {
  struct Case {
    std::string given;
    std::vector<std::string> names;
  } cases[] = {
      {"爱", {"Irene"}},  // no 声母, pinyin a: key i
      {"欧", {"Amy"}},    // pinyin o: key a, not mapped on to i
      {"白", {"Bella"}},  // b stays b
      {"", {}},           // no character
      {"Q", {}},          // not in the dictionary: empty key
  };
  for (const Case& c : cases) {
    RunEnglish(c.given, "单选框_女性化");
    EXPECT_EQ(run_.Column(kEnglishList, 1), c.names) << c.given;
  }
}

TEST_F(EnglishModeTest, WithoutAStyleOnlySexZeroMatches) {
  run_.db.AddEnglishName({"s", "sh", "Shane", 0, "沙恩", "上帝"});
  RunEnglish("晓", nullptr);
  EXPECT_EQ(run_.Column(kEnglishList, 1), std::vector<std::string>{"Shane"});
}

TEST_F(ModeTest, EnglishModeOnAnEmptyNameTableListsNothing) {
  // An empty key and style 0 would match a row of nothing; an empty table
  // has no row to examine.
  SetInputs("王", "男", 2, "单选框_起英文名");
  run_.Control("编辑框_英文名字").text = "Q";
  // A stale row makes sure the list is emptied even when no row matches.
  run_.Control(kEnglishList).rows.push_back({"1", "old"});
  Run();
  EXPECT_TRUE(run_.Control(kEnglishList).rows.empty());
}

}  // namespace
