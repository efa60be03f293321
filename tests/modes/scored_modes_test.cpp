// The poem, combination and nickname modes, run whole through GenerateNames
// against a small dictionary.
#include <algorithm>

#include "engine/data/name_pools.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/hanzi_filter.h"
#include "engine/generation/poem_char_boxes.h"
#include "engine/run_state.h"
#include "frame/find_text.h"
#include "frame/globals.h"
#include "mode_fixture.h"
#include "platform/message_box.h"

namespace {

const std::string kMain = "TalvoRarUzuMain";
const std::string kPoemList = "超级列表框_诗名列表";
const std::string kCombinationList = "超级列表框_组合列表";
const std::string kNicknameList = "超级列表框_小名列表";

std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Column 0 reads 1..n and column 7 never rises from one row to the next.
void ExpectSortedAndNumbered(const std::vector<std::string>& numbers, const std::vector<std::string>& scores) {
  ASSERT_EQ(numbers.size(), scores.size());
  for (size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], std::to_string(i + 1));
    if (i > 0) {
      EXPECT_GE(std::stoi(scores[i - 1]), std::stoi(scores[i])) << "row " << i;
    }
  }
}

class PoemModeTest : public ModeTest {
 protected:
  // One box per character, named box1, box2, ...; `ticked` says which are
  // checked (all when empty).
  void MakeBoxes(const std::vector<std::string>& characters, std::vector<bool> ticked = {}) {
    std::vector<PoemCharBox> boxes;
    for (size_t i = 0; i < characters.size(); ++i) {
      const std::string name = "box" + std::to_string(i + 1);
      run_.Control(name).text = characters[i];
      run_.Control(name).checked = ticked.empty() || ticked[i];
      boxes.push_back({kMain, name});
    }
    PoemCharBoxes.Replace(boxes);
  }
};

TEST_F(PoemModeTest, TickedCharactersPairUpInPoemOrderAndListTheNamesWithoutTheFamilyName) {
  AddUsable({"明", "月", "李", "花"});
  SetInputs("李", "男", 2, "单选框_诗词起名");
  MakeBoxes({"明", "月", "明", "花"}, {true, true, true, false});
  Run();

  EXPECT_EQ(CharacterPool, Characters("明月李"));
  EXPECT_EQ(RunGivenNames, (TextArray{"明明", "明月", "明李", "月明", "月月", "月李", "李明", "李月", "李李"}));
  EXPECT_EQ(Sorted(run_.Column(kPoemList, 1)), Sorted({"李明明", "李明月", "李月明", "李月月"}));
  ExpectSortedAndNumbered(run_.Column(kPoemList, 0), run_.Column(kPoemList, 7));
  EXPECT_EQ(run_.Control("高级选择夹2").index, 2);
  EXPECT_TRUE(run_.messages.Texts().empty());
}

TEST_F(PoemModeTest, FamilyNameJoinsThePoolOnlyWhenTheTextSearchDoesNotFindIt) {
  struct Case {
    std::vector<std::string> ticked;
    std::string surname;
    std::string pool;
  } cases[] = {
      {{"李", "明"}, "李", "李明"},            // ticked already
      {{"欧", "月", "阳"}, "欧阳", "欧月阳欧阳"},  // characters apart: appended
      {{"欧", "阳"}, "欧阳", "欧阳"},          // side by side: present
      {{}, "李", "李"},                         // nothing ticked
  };
  AddUsable({"李", "明", "欧", "月", "阳"});
  for (const Case& c : cases) {
    SetInputs(c.surname, "女", 2, "单选框_诗词起名");
    MakeBoxes(c.ticked);
    Run();
    EXPECT_EQ(CharacterPool, Characters(c.pool)) << c.pool;
  }
}

TEST_F(PoemModeTest, OneCharacterNamesShowTheInformationBoxOnceAndListEveryUsableCharacter) {
  AddUsable({"明", "月", "李"});
  SetInputs("李", "男", 1, "单选框_诗词起名");
  MakeBoxes({"明", "月", "风"});  // 风 has no dictionary row
  Run();

  ASSERT_EQ(run_.messages.Boxes().size(), 1u);
  EXPECT_EQ(run_.messages.Boxes()[0].text, run_texts::kOneCharacterNames);
  EXPECT_EQ(run_.messages.Boxes()[0].flags & 0xF0u, static_cast<unsigned>(platform::kMbIconInfo));
  EXPECT_EQ(RunGivenNames, (TextArray{"明", "月", "李"}));  // 李 is skipped when scored
  EXPECT_EQ(Sorted(run_.Column(kPoemList, 1)), Sorted({"李明", "李月"}));
}

TEST_F(PoemModeTest, AStopLeavesThePreparedRowsBlankAndUnsorted) {
  AddUsable({"明", "月", "李"});
  SetInputs("李", "男", 2, "单选框_诗词起名");
  MakeBoxes({"明", "月"});
  run_.forms.on_set_cell = [](const std::string& list, int) {
    if (list == kPoemList) generationStopRequested = 1;
  };
  Run();

  const auto names = run_.Column(kPoemList, 1);
  ASSERT_EQ(names.size(), 9u);  // one prepared row per candidate
  EXPECT_EQ(names[0], "李明明");
  EXPECT_EQ(std::count(names.begin(), names.end(), ""), 8);
  EXPECT_TRUE(run_.Control("按钮_起小名").enabled);  // the run's end still ran
}

TEST_F(ModeTest, CombinationKeepsTheTypedHanziAndListsEveryNameWithoutTheFamilyName) {
  AddUsable({"王", "明", "张"});
  SetInputs("张", "男", 2, "单选框_组合起名");
  run_.Control("编辑框_组合的字").text = "王 明,1a璟";
  Run();

  EXPECT_EQ(CharacterPool, Characters("王明张"));
  EXPECT_EQ(RunGivenNames.size(), 9u);
  EXPECT_EQ(Sorted(run_.Column(kCombinationList, 1)), Sorted({"张王王", "张王明", "张明王", "张明明"}));
  ExpectSortedAndNumbered(run_.Column(kCombinationList, 0), run_.Column(kCombinationList, 7));
  // The count of the remaining candidates ends at 0.
  EXPECT_EQ(run_.Control("透明标签_状态").text, "正在分析姓名,请稍等(0)");
  EXPECT_TRUE(run_.Control("按钮_组合起名").enabled);
  EXPECT_TRUE(run_.Control("按钮_组合起名_导出列表").enabled);
  EXPECT_FALSE(run_.Control("按钮_组合起名_停止").enabled);
}

TEST_F(ModeTest, CombinationPoolCases) {
  struct Case {
    std::string typed;
    std::string surname;
    std::string pool;
  } cases[] = {
      {"明明", "张", "明明张"},     // typed twice: two elements
      {"张明", "张", "张明"},       // family name typed: not appended
      {"", "张", "张"},             // nothing typed
      {"　王\r\n明，", "张", "王明张"},  // full-width blank, line break, full-width comma
  };
  AddUsable({"王", "明", "张"});
  for (const Case& c : cases) {
    SetInputs(c.surname, "男", 2, "单选框_组合起名");
    run_.Control("编辑框_组合的字").text = c.typed;
    Run();
    EXPECT_EQ(CharacterPool, Characters(c.pool)) << c.pool;
  }
}

TEST_F(ModeTest, CombinationOneCharacterNames) {
  AddUsable({"王", "明", "张"});
  SetInputs("张", "男", 1, "单选框_组合起名");
  run_.Control("编辑框_组合的字").text = "王明";
  Run();
  EXPECT_EQ(run_.messages.Texts(), std::vector<std::string>{run_texts::kOneCharacterNames});
  EXPECT_EQ(Sorted(run_.Column(kCombinationList, 1)), Sorted({"张王", "张明"}));
}

// A combination text may hold 2000 hanzi (other characters do not count);
// a longer one, of any length, is refused before a pool is built, and the
// run still gives its controls back.
TEST_F(ModeTest, CombinationTextOfMoreThanTwoThousandHanziIsRefused) {
  auto repeated = [](const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
  };
  struct Case {
    std::string typed;
    bool refused;
  } cases[] = {
      {repeated("龟", 2000) + " ab,，1", false},
      {repeated("龟", 2001), true},
      {repeated("龟 ", 15000), true},
  };
  AddUsable({"张"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.size());
    run_.messages.Clear();
    SetInputs("张", "男", 2, "单选框_组合起名");
    run_.Control("编辑框_组合的字").text = c.typed;
    run_.Control("按钮_组合起名").enabled = false;
    Run();
    if (c.refused) {
      EXPECT_EQ(run_.messages.Texts(), std::vector<std::string>{"组合的字不能超过2000个汉字，请删减后再生成。"});
      EXPECT_TRUE(CharacterPool.empty());
      EXPECT_TRUE(RunGivenNames.empty());
    } else {
      EXPECT_TRUE(run_.messages.Texts().empty());
      EXPECT_EQ(CharacterPool.size(), 2001u);  // the 2000 and the family name
    }
    EXPECT_TRUE(run_.Control("按钮_组合起名").enabled);
  }
}

TEST(HanziFilter, IsHanziAndKeepHanzi) {
  EXPECT_TRUE(IsHanzi("\xB0\xA1"));   // 啊, first of the block
  EXPECT_TRUE(IsHanzi("\xF7\xFE"));   // last of the block
  EXPECT_TRUE(IsHanzi(" 明　"));      // blanks do not count
  EXPECT_FALSE(IsHanzi("璟"));        // 0xAD 0x5A, outside GB2312
  EXPECT_FALSE(IsHanzi("\xAF\xA1"));  // below the block
  EXPECT_FALSE(IsHanzi("\xF8\xA1"));  // above the block
  EXPECT_FALSE(IsHanzi("\xB0\x40"));  // second byte too low
  EXPECT_FALSE(IsHanzi("a"));
  EXPECT_FALSE(IsHanzi("，"));
  EXPECT_FALSE(IsHanzi("　"));
  EXPECT_FALSE(IsHanzi(""));

  EXPECT_EQ(KeepHanzi("王 明,1a璟张"), "王明张");
  EXPECT_EQ(KeepHanzi("　　　"), "");
  EXPECT_EQ(KeepHanzi(""), "");
  EXPECT_EQ(KeepHanzi("明\r\n月，星!"), "明月星");
  // A lone lead byte at the end is a piece of its own and dropped.
  EXPECT_EQ(KeepHanzi("明\xB0"), "明");
  // A full-width blank right after a character is removed whole, not read
  // across the character's second byte.
  EXPECT_EQ(KeepHanzi("啊　月"), "啊月");
}

class NicknameModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    // A character of both halves of the nickname pool and one of the boys'
    // half only, taken from the pools themselves.
    for (const std::string& c : Characters(std::string(MaleNameChars))) {
      const bool shared = ContainsText(std::string(FemaleNameChars), c);
      if (shared && shared_.empty()) shared_ = c;
      if (!shared && boys_only_.empty()) boys_only_ = c;
    }
    ASSERT_FALSE(shared_.empty());
    ASSERT_FALSE(boys_only_.empty());
    AddUsable({shared_, boys_only_});
  }

  // The pool characters that start a candidate, in pool order.
  std::vector<std::string> UsableInPoolOrder() {
    std::vector<std::string> usable;
    for (const std::string& c : Characters(std::string(NicknameChars))) {
      if (c == shared_ || c == boys_only_) usable.push_back(c);
    }
    return usable;
  }

  std::string shared_, boys_only_;
};

TEST_F(NicknameModeTest, EachPatternPutsEveryUsableCharacterInItsPlaceDuplicatesIncluded) {
  struct Case {
    const char* radio;
    std::string before, after;
    bool doubled;
  } cases[] = {
      {"单选框_AA型", "", "", true},
      {"单选框_小A型", "小", "", false},
      {"单选框_A儿型", "", "儿", false},
      {"单选框_阿A型", "阿", "", false},
  };
  const std::vector<std::string> usable = UsableInPoolOrder();
  ASSERT_EQ(usable.size(), 3u);  // the shared character stands twice
  // A family name outside the nickname pool: appended last, it makes the
  // last candidate, which holds it and is skipped.
  const std::string family = "龟";
  ASSERT_FALSE(ContainsText(std::string(NicknameChars), family));
  AddUsable({family});
  for (const Case& c : cases) {
    SetInputs(family, "男", 1, "单选框_起小名");
    for (const char* radio : {"单选框_AA型", "单选框_小A型", "单选框_A儿型", "单选框_阿A型"}) {
      run_.Control(radio).checked = std::string(radio) == c.radio;
    }
    Run();
    TextArray expected;
    for (const std::string& k : usable) expected.push_back(c.before + k + (c.doubled ? k : "") + c.after);
    std::vector<std::string> full;
    for (const std::string& name : expected) full.push_back(family + name);
    expected.push_back(c.before + family + (c.doubled ? family : "") + c.after);
    EXPECT_EQ(RunGivenNames, expected) << c.radio;
    // Every candidate but the family name's own is listed, the shared one
    // twice; the skipped one's blank row is removed.
    EXPECT_EQ(Sorted(run_.Column(kNicknameList, 1)), Sorted(full)) << c.radio;
    ExpectSortedAndNumbered(run_.Column(kNicknameList, 0), run_.Column(kNicknameList, 7));
    EXPECT_TRUE(run_.Control("按钮_起小名").enabled);
    run_.Control(kNicknameList).rows.clear();  // as the start button does
    run_.Control(kNicknameList).item_data.clear();
  }
}

TEST_F(NicknameModeTest, SkippedCandidatesLoseTheirPreparedRows) {
  // The boys-only character is the family name: its nickname is skipped.
  SetInputs(boys_only_, "男", 2, "单选框_起小名");
  run_.Control("单选框_AA型").checked = true;
  Run();
  EXPECT_EQ(RunGivenNames.size(), 3u);
  EXPECT_EQ(run_.Column(kNicknameList, 1), (std::vector<std::string>{boys_only_ + shared_ + shared_,
                                                                boys_only_ + shared_ + shared_}));
}

TEST_F(NicknameModeTest, NoPatternCheckedMakesNoCandidate) {
  SetInputs(shared_, "男", 2, "单选框_起小名");
  Run();
  EXPECT_TRUE(RunGivenNames.empty());
  EXPECT_TRUE(run_.Control(kNicknameList).rows.empty());
}

}  // namespace
