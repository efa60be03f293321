// High-score runs against the four-character world of run_fixture.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_texts.h"
#include "engine/run_state.h"
#include "frame/split_characters.h"
#include "platform/message_box.h"
#include "four_character_world.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

const std::set<std::string> kUsable = {"张", "志", "明", "华", "强"};

// The pool elements of the last run that the dictionary knows, in pool order.
std::vector<std::string> UsableInPoolOrder() {
  std::vector<std::string> usable;
  for (const std::string& c : CharacterPool)
    if (kUsable.count(c)) usable.push_back(c);
  return usable;
}

TEST(HighScoreRun, ListsPairsScoringNinetyInPoolOrderAndSkipsTheFamilyName) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  GenerateNames();

  // The pool: the boys' characters, shuffled, then the family name.
  ASSERT_EQ(CharacterPool.size(), 1855u);
  EXPECT_EQ(CharacterPool.back(), "张");
  TextArray boys;
  SplitCharacters(std::string(MaleNameChars), &boys);
  EXPECT_TRUE(std::is_permutation(CharacterPool.begin(), CharacterPool.end() - 1, boys.begin(), boys.end()));
  // Every usable element, in pool order, followed by every pool element.
  TextArray expected;
  for (const std::string& first : UsableInPoolOrder())
    for (const std::string& second : CharacterPool) expected.push_back(first + second);
  EXPECT_EQ(RunGivenNames, expected);

  // Rows: the 16 pairs of the four but 张志明 (89); those ending in 华 score
  // 90. Sorted by score; equal scores keep the order in which they were found.
  std::vector<std::string> four;
  for (const std::string& c : UsableInPoolOrder())
    if (c != "张") four.push_back(c);
  std::vector<std::string> hundreds, nineties;
  for (const std::string& a : four)
    for (const std::string& b : four) {
      if (a == "志" && b == "明") continue;
      (b == "华" ? nineties : hundreds).push_back("张" + a + b);
    }
  std::vector<std::string> names = hundreds;
  names.insert(names.end(), nineties.begin(), nineties.end());
  EXPECT_EQ(fixture.Column(kHighScoreList, 1), names);
  std::vector<std::string> scores(11, "100");
  scores.insert(scores.end(), 4, "90");
  EXPECT_EQ(fixture.Column(kHighScoreList, 7), scores);
  std::vector<std::string> numbers;
  for (int i = 1; i <= 15; ++i) numbers.push_back(std::to_string(i));
  EXPECT_EQ(fixture.Column(kHighScoreList, 0), numbers);

  // One row in full.
  for (const auto& row : fixture.Rows(kHighScoreList)) {
    if (row[1] != "张志强") continue;
    EXPECT_EQ(row, (forms::Cells{row[0], "张志强", "26", "24", "火木火", "12,13,13,24,12", "木火火", "100"}));
  }

  // Texts, the one box, and the controls given back.
  EXPECT_EQ(fixture.forms.LabelTexts().back(), "本次将从9275个姓名中分析有多少个符合条件的名字。已添加15个");
  EXPECT_EQ(fixture.Control(kStatusBar).status_parts[0], texts::kDoneLongStatus);
  ASSERT_EQ(fixture.messages.Boxes().size(), 1u);
  EXPECT_EQ(fixture.messages.Boxes()[0].text, texts::kDoneLongBox);
  EXPECT_EQ(fixture.messages.Boxes()[0].title, "提示");
  EXPECT_EQ(fixture.messages.Boxes()[0].flags, platform::kMbSystemModal);
  EXPECT_EQ(fixture.Control(kMainTabs).index, 1);
  EXPECT_TRUE(fixture.Control(kHighScoreAgain).enabled);
  EXPECT_FALSE(fixture.Control(kHighScoreStop).enabled);
  EXPECT_TRUE(fixture.Control(kHighScorePause).enabled);
  EXPECT_TRUE(fixture.Control(kHighScoreExport).enabled);
  EXPECT_TRUE(fixture.Control(kToolbar).toolbar_buttons[0]);
  EXPECT_TRUE(fixture.Control(kModeMenuItem).enabled);
  EXPECT_FALSE(fixture.Control(kProgressShape).visible);
  EXPECT_FALSE(fixture.forms.At(candidate_controls::kCandidateWindow, kWholeWindow).visible);
}

TEST(HighScoreRun, FixedCharacterListsEveryCandidateAfterOneMessage) {
  struct Case {
    const char* name;
    int32_t anyFixed;
    bool second;  // fix 志 as the given name's first character, else its second
  } cases[] = {{"second", 1, true}, {"third", 1, false}, {"cancelled", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFixture fixture;
    SetUpFourCharacterWorld(fixture);
    FixedCharFields fixed;
    fixed.anyFixed = c.anyFixed;
    (c.second ? fixed.secondCharFixed : fixed.thirdCharFixed) = 1;
    (c.second ? fixed.secondChar : fixed.thirdChar) = "志";
    GenerationCharSettings.Set(fixed);
    GenerateNames();

    // 志 stands in the pool twice: its own place and the fixed one.
    ASSERT_EQ(CharacterPool.size(), 1856u);
    EXPECT_EQ(std::count(CharacterPool.begin(), CharacterPool.end(), "志"), 2);
    std::vector<std::string> usable = UsableInPoolOrder();
    ASSERT_EQ(usable.size(), 6u);

    if (c.anyFixed == 0) {
      // After a cancel: ordinary pairs, threshold 90, no fixed-character box.
      EXPECT_EQ(RunGivenNames.size(), 6u * 1856u);
      EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{texts::kDoneLongBox});
      EXPECT_EQ(fixture.Column(kHighScoreList, 7).back(), "90");
      continue;
    }
    TextArray expected;
    for (const std::string& k : usable) expected.push_back(c.second ? "志" + k : k + "志");
    EXPECT_EQ(RunGivenNames, expected);
    // Every candidate but the one holding 张 is listed, 张志明 (89) included.
    std::multiset<std::string> listed;
    for (const std::string& name : fixture.Column(kHighScoreList, 1)) listed.insert(name);
    std::multiset<std::string> wanted;
    for (const std::string& given : expected)
      if (given.find("张") == std::string::npos) wanted.insert("张" + given);
    EXPECT_EQ(listed, wanted);
    EXPECT_EQ(fixture.messages.Texts(), (std::vector<std::string>{texts::kFixedCharShowsAll, texts::kDoneShortBox}));
    EXPECT_EQ(fixture.messages.Boxes()[0].flags, platform::kMbIconWarning);
    EXPECT_EQ(fixture.Control(kStatusBar).status_parts[0], texts::kDoneShortStatus);
  }
}

TEST(HighScoreRun, OneCharacterNamesListEveryUsableCharacterAfterOneMessage) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.Control(kNameLengthCombo).text = "一字";
  GenerateNames();

  TextArray expected = UsableInPoolOrder();
  EXPECT_EQ(RunGivenNames, expected);
  std::multiset<std::string> listed;
  for (const std::string& name : fixture.Column(kHighScoreList, 1)) listed.insert(name);
  EXPECT_EQ(listed, (std::multiset<std::string>{"张志", "张明", "张华", "张强"}));
  EXPECT_EQ(fixture.messages.Texts(), (std::vector<std::string>{texts::kOneCharacterNames, texts::kDoneShortBox}));
  EXPECT_EQ(fixture.messages.Boxes()[0].flags, platform::kMbIconInfo);
  EXPECT_EQ(fixture.Control(kStatusBar).status_parts[0], texts::kDoneShortStatus);
}

TEST(HighScoreRun, TwoCharacterFamilyNameJoinsThePoolCharacterByCharacter) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.db.AddCharacter({{"欧", 8, 15, "土"}});
  fixture.db.AddCharacter({{"阳", 6, 17, "火"}});
  fixture.Control(kSurnameBox).text = "欧阳";
  fixture.Control(kNameLengthCombo).text = "一字";
  GenerateNames();

  // Both characters are appended although the boys' pool holds them already;
  // a candidate holding only one of them is scored like any other (张 is no
  // pool character now).
  ASSERT_EQ(CharacterPool.size(), 1856u);
  EXPECT_EQ(CharacterPool[1854], "欧");
  EXPECT_EQ(CharacterPool[1855], "阳");
  std::multiset<std::string> listed;
  for (const std::string& name : fixture.Column(kHighScoreList, 1)) listed.insert(name);
  EXPECT_EQ(listed, (std::multiset<std::string>{"欧阳志", "欧阳明", "欧阳华", "欧阳强", "欧阳欧", "欧阳欧",
                                                "欧阳阳", "欧阳阳"}));
}

TEST(HighScoreRun, StopsAtTenThousandRows) {
  RunFixture fixture;
  // Ten pool characters and the family name, every number and configuration
  // 吉: every candidate scores 100, far more than 10000 of them.
  TextArray first_ten;
  for (size_t i = 0; i < 20; i += 2) first_ten.push_back(std::string(MaleNameChars.substr(i, 2)));
  for (const std::string& c : first_ten) fixture.db.AddCharacter({{c, 5, 5, "木"}});
  fixture.db.AddCharacter({{"张", 7, 11, "火"}});
  for (int32_t id = 1; id <= 100; ++id) fixture.db.SetNumberLuck(id, "吉");
  fixture.db.SetAllTalentsLuck("吉");
  GenerateNames();

  EXPECT_EQ(RunGivenNames.size(), 11u * 1855u);
  auto numbers = fixture.Column(kHighScoreList, 0);
  ASSERT_EQ(numbers.size(), 10000u);
  EXPECT_EQ(numbers.front(), "1");
  EXPECT_EQ(numbers.back(), "10000");
  EXPECT_EQ(fixture.forms.LabelTexts().back(), "本次最多添加10000个符合条件的名字。已添加10000个");
  EXPECT_EQ(fixture.Control(kStatusBar).status_parts[0], texts::kDoneLongStatus);
}

}  // namespace
