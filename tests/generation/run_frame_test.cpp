// The run frame: the empty family name, the list sort, pause and stop, the
// worker thread, and the small helpers the runs rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "allocation_limit.h"
#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/generation_thread.h"
#include "engine/generation/list_sort.h"
#include "engine/generation/mode_texts.h"
#include "engine/generation/shuffle_texts.h"
#include "engine/run_state.h"
#include "frame/find_text.h"
#include "frame/globals.h"
#include "four_character_world.h"
#include "store/name_database_state.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

void ExpectControlsGivenBack(RunFixture& fixture) {
  EXPECT_TRUE(fixture.Control(kToolbar).toolbar_buttons[0]);
  EXPECT_TRUE(fixture.Control(kModeMenuItem).enabled);
  EXPECT_FALSE(fixture.Control(kProgressShape).visible);
  for (const std::string* button : {&kHighScoreExport, &kNicknameGenerate, &kCombinationGenerate, &kSuperGenerate,
                                    &kHighScoreAgain}) {
    EXPECT_TRUE(fixture.Control(*button).enabled) << *button;
  }
}

TEST(RunFrame, EmptyFamilyNameShowsOneMessageAndGivesTheControlsBack) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.Control(kSurnameBox).text = "";
  for (const std::string* button : {&kHighScoreExport, &kSuperGenerate, &kHighScoreAgain}) {
    fixture.Control(*button).enabled = false;
  }
  GenerateNames();

  ASSERT_EQ(fixture.messages.Boxes().size(), 1u);
  EXPECT_EQ(fixture.messages.Boxes()[0].text, "请输入姓氏");
  EXPECT_EQ(fixture.messages.Boxes()[0].title, "提示");
  EXPECT_EQ(fixture.messages.Boxes()[0].flags, 0u);
  EXPECT_TRUE(fixture.Rows(kHighScoreList).empty());
  EXPECT_TRUE(CharacterPool.empty());
  EXPECT_TRUE(RunGivenNames.empty());
  ExpectControlsGivenBack(fixture);
}

// The family name is read without the blanks around it. A scoring run
// refuses one with a character that the dictionary cannot score (三 is not
// in this one) and builds nothing; the classic and English modes, which
// score nothing, run as before.
TEST(RunFrame, ScoringModesRefuseAFamilyNameTheDictionaryCannotScore) {
  struct Case {
    const std::string* radio;
    bool refused;
  } cases[] = {
      {&kHighScoreRadio, true}, {&kSuperAuspiciousRadio, true}, {&kPoemRadio, true},   {&kCombinationRadio, true},
      {&kNicknameRadio, true},  {&kClassicRadio, false},        {&kEnglishRadio, false},
  };
  const std::string refusal = "姓氏中的“三”不是字库中的汉字，无法按笔画评分。";
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.radio);
    RunFixture fixture;
    SetUpFourCharacterWorld(fixture);
    fixture.Control(kSurnameBox).text = "　张三 ";
    fixture.SelectMode(*c.radio);
    GenerateNames();
    const std::vector<std::string> boxes = fixture.messages.Texts();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), refusal), c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(CharacterPool.empty());
      EXPECT_TRUE(RunGivenNames.empty());
    }
    ExpectControlsGivenBack(fixture);
  }
  {
    RunFixture fixture;
    fixture.Control(kSurnameBox).text = "　张三 ";
    fixture.SelectMode(kClassicRadio);
    GenerateNames();
    EXPECT_EQ(fixture.Control(main_controls::kClassicText).text.substr(0, 4), "张三");
  }
  // While the load is still filling the dictionary, the character may yet
  // come: the run goes on as it always did, with 0 strokes for it.
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.Control(kSurnameBox).text = "张三";
  fixture.Control(kNameLengthCombo).text = "一字";
  const NameDatabaseLoadScope loading;
  GenerateNames();
  EXPECT_EQ(fixture.Rows(kHighScoreList).size(), 5u);  // the four and 张, which does not hold 张三
}

// An allocation that fails anywhere in a run ends the run with a box, not
// the program, and the mode's controls come back as after its end steps.
// Every character of the boys' pool is usable here, so a two-character run
// has millions of candidates; the scoring loop's block of candidates scored
// ahead then needs more than the largest block allowed.
TEST(RunFrame, AnAllocationFailureEndsTheRunWithAMessage) {
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  for (const std::string* radio : {&kHighScoreRadio, &kSuperAuspiciousRadio}) {
    SCOPED_TRACE(*radio);
    RunFixture fixture;
    SetUpFourCharacterWorld(fixture);
    TextArray boys;
    SplitCharacters(std::string(MaleNameChars), &boys);
    for (int32_t k = 0; k < static_cast<int32_t>(boys.size()); ++k) {
      fixture.db.AddCharacter({{boys[k], 3, 3 + k % 20, elements[k % 5]}});
    }
    fixture.SelectMode(*radio);
    fixture.Control(kMustHaveMaster).checked = true;
    for (const char* element : elements) {
      fixture.Control(std::string("选择框_") + element + "2").checked = true;
      fixture.Control(std::string("选择框_") + element + "2").text = element;
    }
    {
      const ScopedAllocationLimit limit(256 << 10);
      GenerateNames();
    }
    EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{texts::kOutOfMemory});
    EXPECT_TRUE(RunGivenNames.empty());
    EXPECT_TRUE(fixture.Rows(kHighScoreList).empty());
    EXPECT_TRUE(fixture.Rows(kSuperList).empty());
    ExpectControlsGivenBack(fixture);
    EXPECT_FALSE(fixture.Control(*radio == kHighScoreRadio ? kHighScoreStop : kSuperStop).enabled);
    if (*radio == kSuperAuspiciousRadio) {
      EXPECT_TRUE(fixture.Control(kElementFilterGroup).enabled);
      EXPECT_TRUE(fixture.Control(kSuperExport).enabled);
      EXPECT_FALSE(fixture.Control(kSuperPause).enabled);
    }
  }
}

TEST(ListSort, SortsByScoreHighestFirstAndRenumbers) {
  RunFixture fixture;
  auto& list = fixture.Control(kHighScoreList);
  for (const char* row : {"a:90", "b:100", "c:95", "d:95", "e:", "f:x7"}) {
    std::string text(row);
    list.rows.push_back({"9", text.substr(0, 1), "", "", "", "", "", text.substr(2)});
    list.item_data.push_back(0);
  }
  SortHighScoreList();
  EXPECT_EQ(fixture.Column(kHighScoreList, 1), (std::vector<std::string>{"b", "c", "d", "a", "e", "f"}));
  EXPECT_EQ(fixture.Column(kHighScoreList, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

  // The compare routine answers 1 only when the second value is greater
  // (signed 32-bit), and reads cells as their leading number.
  EXPECT_EQ(CompareRowValues(90, 100, 7), 1);
  EXPECT_EQ(CompareRowValues(100, 90, 7), 0);
  EXPECT_EQ(CompareRowValues(95, 95, 7), 0);
  EXPECT_EQ(CompareRowValues(-1, 0, 7), 1);
  EXPECT_EQ(CompareRowsCallback(0, 5, 7), 1);
  EXPECT_EQ(CellTextToInteger("97"), 97);
  EXPECT_EQ(CellTextToInteger("12ab"), 12);
  EXPECT_EQ(CellTextToInteger("ab"), 0);
  EXPECT_EQ(CellTextToInteger(""), 0);
  EXPECT_EQ(CellTextToInteger("-3"), -3);
}

TEST(RunFrame, PauseThenStopEndsTheRunAtOnceAndTheStopHandlersSortLeavesItOrdered) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  std::atomic<int> rows{0};
  fixture.forms.on_append = [&](const std::string&, int count) {
    rows = count;
    if (count == 5) generationPaused = 1;
  };
  ASSERT_TRUE(StartGenerationThread());
  ASSERT_TRUE(WaitUntilHeldByPause(fixture.forms));
  // Paused: no further row appeared, and the run stays active.
  EXPECT_EQ(rows.load(), 5);
  EXPECT_TRUE(GenerationRunActive());
  // Only one run at a time.
  EXPECT_FALSE(StartGenerationThread());

  // What the stop button does: end the run, then sort.
  StopGenerationRunAndWait();
  EXPECT_FALSE(GenerationRunActive());
  SortHighScoreList();

  EXPECT_EQ(fixture.Rows(kHighScoreList).size(), 5u);
  auto scores = fixture.Column(kHighScoreList, 7);
  EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end(),
                             [](const std::string& a, const std::string& b) { return std::stoi(a) > std::stoi(b); }));
  EXPECT_EQ(fixture.Column(kHighScoreList, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The run's end steps were skipped: no completion text, no box; the end
  // of run gave the controls back.
  EXPECT_TRUE(fixture.messages.Boxes().empty());
  EXPECT_NE(fixture.Control(kStatusBar).status_parts[0], texts::kDoneLongStatus);
  EXPECT_TRUE(fixture.Control(kHighScoreStop).enabled);
  ExpectControlsGivenBack(fixture);
}

TEST(RunFrame, StoppedSuperAuspiciousRunKeepsTheOrderFound) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.SelectMode(kSuperAuspiciousRadio);
  fixture.Control(kMustHaveMaster).checked = true;
  fixture.forms.on_append = [](const std::string&, int count) {
    if (count == 3) generationStopRequested = 1;
  };
  GenerateNames();

  // The candidate under way when the stop came is finished with its row;
  // nothing after it.
  auto names = fixture.Column(kSuperList, 1);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(fixture.Column(kSuperList, 0), (std::vector<std::string>{"1", "2", "3"}));
  size_t at = 0;
  for (const std::string& name : names) {
    auto found = std::find(RunGivenNames.begin() + at, RunGivenNames.end(), name.substr(2));
    ASSERT_NE(found, RunGivenNames.end()) << "rows out of the order found";
    at = found - RunGivenNames.begin() + 1;
  }
  EXPECT_TRUE(fixture.messages.Boxes().empty());
  EXPECT_TRUE(fixture.Control(kSuperStop).enabled);
  EXPECT_FALSE(fixture.Control(kElementFilterGroup).enabled);
}

// A stop that comes while the last candidate is scored: its row is kept, but
// the mode's end steps (sort, completion texts and box) are skipped.
TEST(RunFrame, StopDuringTheLastCandidateSkipsTheEndSteps) {
  {
    SCOPED_TRACE("high score");
    RunFixture fixture;
    SetUpFourCharacterWorld(fixture);
    // 欧 and 阳 stand in the boys' pool and again, appended, at its end;
    // neither holds the whole family name 欧阳, so all eight one-character
    // candidates are listed and the appended 阳 is the last one.
    fixture.db.AddCharacter({{"欧", 8, 15, "土"}});
    fixture.db.AddCharacter({{"阳", 6, 17, "火"}});
    fixture.Control(kSurnameBox).text = "欧阳";
    fixture.Control(kNameLengthCombo).text = "一字";
    fixture.forms.on_append = [](const std::string&, int count) {
      if (count == 8) generationStopRequested = 1;
    };
    GenerateNames();
    ASSERT_EQ(RunGivenNames.size(), 8u);
    EXPECT_EQ(RunGivenNames.back(), "阳");
    EXPECT_EQ(fixture.Rows(kHighScoreList).size(), 8u);
    EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{texts::kOneCharacterNames});
    EXPECT_NE(fixture.Control(kStatusBar).status_parts[0], texts::kDoneShortStatus);
    EXPECT_TRUE(fixture.Control(kHighScoreStop).enabled);
    ExpectControlsGivenBack(fixture);
  }
  {
    SCOPED_TRACE("super-auspicious");
    RunFixture fixture;
    SetUpFourCharacterWorld(fixture);
    fixture.SelectMode(kSuperAuspiciousRadio);
    fixture.Control(kMustHaveMaster).checked = true;
    fixture.Control("选择框_金2").checked = true;
    fixture.Control("选择框_金2").text = "金";
    fixture.db.RemoveNumber(12);  // 张's heaven grid without a luck word: every candidate listed
    fixture.forms.on_append = [](const std::string&, int count) {
      if (count == 1) generationStopRequested = 1;
    };
    GenerateNames();
    ASSERT_EQ(RunGivenNames.size(), 1u);
    EXPECT_EQ(fixture.Rows(kSuperList).size(), 1u);
    EXPECT_TRUE(fixture.messages.Boxes().empty());
    EXPECT_NE(fixture.Control(kStatusBar).status_parts[0], texts::kSuperDone);
    EXPECT_TRUE(fixture.Control(kSuperStop).enabled);
  }
}

// The count of candidates still to come is shown at the run's pace, not built
// for every candidate; the last text shown is that of the last candidate.
TEST(RunFrame, ProgressTextsComeAtTheRunsPaceAndEndAtTheLastCandidate) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  TextArray boys;
  SplitCharacters(std::string(MaleNameChars), &boys);
  std::string text;
  for (int32_t k = 0; k < 200; ++k) {
    fixture.db.AddCharacter({{boys[k], 3, 3 + k % 20, "木"}});
    text += boys[k];
  }
  fixture.SelectMode(kCombinationRadio);
  fixture.Control(kCombinationText).text = text;
  GenerateNames();
  ASSERT_GT(RunGivenNames.size(), 40000u);

  const std::string before = mode_texts::kCombinationRemainingBefore;
  std::vector<std::string> counts;
  for (const std::string& label : fixture.forms.LabelTexts()) {
    if (label.compare(0, before.size(), before) == 0) counts.push_back(label);
  }
  EXPECT_LT(counts.size(), 1000u);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), before + "0" + mode_texts::kCombinationRemainingAfter);
  EXPECT_EQ(fixture.Control(kStatusLabel).text, counts.back());
}

TEST(RunFrame, StopBeforeTheBuildEndsWithoutMessageCandidateOrRow) {
  RunFixture fixture;
  SetUpFourCharacterWorld(fixture);
  fixture.Control(kNameLengthCombo).text = "一字";
  fixture.forms.on_label = [](const std::string& text) {
    if (text == texts::kCountingNames) generationStopRequested = 1;
  };
  GenerateNames();
  EXPECT_TRUE(fixture.messages.Boxes().empty());
  EXPECT_TRUE(RunGivenNames.empty());
  EXPECT_TRUE(fixture.Rows(kHighScoreList).empty());
  ExpectControlsGivenBack(fixture);
}

TEST(ShuffleTexts, KeepsTheElementsAndSwapsTwoHalfTheTime) {
  TextArray none;
  ShuffleTexts(&none);
  EXPECT_TRUE(none.empty());
  TextArray one = {"甲"};
  ShuffleTexts(&one);
  EXPECT_EQ(one, TextArray{"甲"});

  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    TextArray two = {"甲", "乙"};
    ShuffleTexts(&two);
    swapped += two[0] == "乙";
  }
  EXPECT_GT(swapped, 800);
  EXPECT_LT(swapped, 1200);

  TextArray many;
  for (int i = 0; i < 500; ++i) many.push_back(std::to_string(i));
  TextArray shuffled = many;
  ShuffleTexts(&shuffled);
  EXPECT_NE(shuffled, many);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), many.begin()));
}

TEST(FindText, MatchesAtCharacterBoundariesOnly) {
  // 张 is D5 C5; B0 D5 C5 A1 holds those bytes across two characters.
  EXPECT_EQ(FindText("明张", "张"), 3);
  EXPECT_EQ(FindText("\xB0\xD5\xC5\xA1", "张"), -1);
  EXPECT_EQ(FindText("a张", "张"), 2);
  EXPECT_EQ(FindText("明张", ""), 1);
  EXPECT_EQ(FindText("", ""), -1);
  EXPECT_EQ(FindText("张", "张三"), -1);
  EXPECT_EQ(FindText("欧明阳", "欧阳"), -1);
}

}  // namespace
