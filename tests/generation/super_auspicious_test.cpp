// Super-auspicious runs against the four-character world of run_fixture.h
// (elements: 志 木, 明 金, 华 水, 强 火, and the family name 张 火).
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/main_window_controls.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_texts.h"
#include "engine/run_state.h"
#include "platform/message_box.h"
#include "four_character_world.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

const char* const kElements[5] = {"金", "木", "水", "火", "土"};
const std::string* const kMasters[4] = {&kSecondCharMaster, &kThirdCharMaster, &kMustHaveMaster,
                                        &kMustNotHaveMaster};

// `names` in the order of the last run's shuffled pool: by the pool position
// of the first character, then of the second.
TextArray InPoolOrder(TextArray names) {
  auto position = [](const std::string& character) {
    return std::find(CharacterPool.begin(), CharacterPool.end(), character) - CharacterPool.begin();
  };
  auto key = [&](const std::string& name) {
    return std::pair(position(name.substr(0, 2)), position(name.substr(2)));
  };
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  return names;
}

// A super-auspicious run in the four-character world; every master box and
// element box unticked, the element boxes captioned.
struct SuperFixture : RunFixture {
  SuperFixture() {
    SetUpFourCharacterWorld(*this);
    SelectMode(kSuperAuspiciousRadio);
    for (int row = 0; row < 4; ++row)
      for (int e = 0; e < 5; ++e) Control(kElementBoxPrefixes[e] + std::to_string(row)).text = kElements[e];
  }
  // Ticks master `row` and the element boxes of `elements` in its row.
  void Tick(int row, const std::string& elements) {
    Control(*kMasters[row]).checked = true;
    for (int e = 0; e < 5; ++e) {
      if (elements.find(kElements[e]) != std::string::npos) {
        Control(kElementBoxPrefixes[e] + std::to_string(row)).checked = true;
      }
    }
  }
};

struct FilterCase {
  const char* name;
  std::vector<std::pair<int, std::string>> ticks;  // master row, its ticked elements
  // The candidates: groups made one after the other, each in pool order.
  std::vector<TextArray> expected;
};

class SuperFilters : public testing::TestWithParam<FilterCase> {};

TEST_P(SuperFilters, BuildTheCandidatesOfTheTickedMasters) {
  SuperFixture fixture;
  for (const auto& [row, elements] : GetParam().ticks) fixture.Tick(row, elements);
  // The name length plays no part: the mode always makes two characters.
  fixture.Control(kNameLengthCombo).text = "一字";
  GenerateNames();
  EXPECT_EQ(CharacterPool.size(), 1855u);
  TextArray expected;
  for (const TextArray& group : GetParam().expected) {
    const TextArray ordered = InPoolOrder(group);
    expected.insert(expected.end(), ordered.begin(), ordered.end());
  }
  EXPECT_EQ(RunGivenNames, expected);
  EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{texts::kSuperDone});
}

INSTANTIATE_TEST_SUITE_P(
    Masters, SuperFilters,
    testing::Values(
        FilterCase{"Positions", {{0, "金木"}, {1, "水"}}, {{"志华", "明华"}}},
        // A ticked master without a ticked element allows every element; so
        // does an unticked position master while the other one is ticked.
        FilterCase{"SecondWithoutElements",
                   {{0, ""}},
                   {{"强强", "强华", "强志", "强明", "强张", "华强", "华华", "华志", "华明", "华张",
                     "志强", "志华", "志志", "志明", "志张", "明强", "明华", "明志", "明明", "明张",
                     "张强", "张华", "张志", "张明", "张张"}}},
        FilterCase{"MustHaveMetalAndWater", {{2, "金水"}}, {{"华华", "华明", "明华", "明明"}}},
        FilterCase{"MustNotHaveFireAlone",
                   {{3, "火"}},
                   {{"华华", "华志", "华明", "志华", "志志", "志明", "明华", "明志", "明明"}}},
        FilterCase{"NoMaster", {}, {}},
        // The window never lets both kinds be ticked, but the run reads what
        // the boxes show: position pairs first, then the all-character pairs.
        FilterCase{"PositionAndAllCharacter",
                   {{0, "金"}, {2, "水"}},
                   {{"明强", "明华", "明志", "明明", "明张"}, {"华华"}}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// The luck of 张's 天格 (12) sets the threshold. 12 is also the 外格 of names
// ending in 强, so their scores move with it: the seven names ending in 志 or
// 明 (but 张志明) score 95 + 5f, those ending in 强 85 + 15f, those ending in
// 华 85 + 5f, 张志明 84.5 + 5f, f being the factor of the luck word.
struct ThresholdCase {
  const char* name;
  const char* luck;  // nullptr: 12 has no row
  int threshold;
  size_t rows;
};

class SuperThreshold : public testing::TestWithParam<ThresholdCase> {};

TEST_P(SuperThreshold, FollowsTheLuckOfTheFamilyNamesHeavenGrid) {
  SuperFixture fixture;
  fixture.Tick(2, "");
  if (GetParam().luck == nullptr) {
    fixture.db.RemoveNumber(12);
  } else {
    fixture.db.SetNumberLuck(12, GetParam().luck);
  }
  GenerateNames();
  EXPECT_EQ(RunGivenNames.size(), 25u);  // 16 of them without 张
  auto scores = fixture.Column(kSuperList, 7);
  EXPECT_EQ(scores.size(), GetParam().rows);
  for (const std::string& score : scores) EXPECT_GE(std::stoi(score), GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(LuckWords, SuperThreshold,
                         testing::Values(ThresholdCase{"GreatMisfortune", "大凶", 96, 7},
                                         ThresholdCase{"Misfortune", "凶", 98, 7},
                                         ThresholdCase{"Middling", "中", 99, 7},
                                         ThresholdCase{"Fortune", "吉", 100, 11},
                                         ThresholdCase{"GreatFortune", "大吉", 100, 11},
                                         ThresholdCase{"OtherWord", "平", 0, 16},
                                         ThresholdCase{"NoRow", nullptr, 0, 16}),
                         [](const testing::TestParamInfo<ThresholdCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SuperAuspiciousRun, EndsWithSortedListTextsAndControlsGivenBack) {
  SuperFixture fixture;
  fixture.Tick(2, "");
  fixture.Control(kSexCombo).text = "女";
  GenerateNames();

  // A girl's run draws on the girls' pool, which holds 志, 明 and 华 but not
  // 强: of their nine pairs, those ending in 志 or 明 but 张志明 reach 100.
  EXPECT_EQ(CharacterPool.size(), 974u);
  EXPECT_EQ(RunGivenNames.size(), 16u);
  EXPECT_EQ(fixture.Column(kSuperList, 7), std::vector<std::string>(5, "100"));
  EXPECT_EQ(fixture.Column(kSuperList, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // The element analysis counts down to 0, once per pool element.
  auto labels = fixture.forms.LabelTexts();
  auto done = std::find(labels.begin(), labels.end(), texts::kSuperSetsDone);
  ASSERT_NE(done, labels.end());
  EXPECT_EQ(*(done - 1), std::string(texts::kSuperAnalyzingBefore) + "0" + texts::kSuperAnalyzingAfter);
  EXPECT_EQ(*(done - 974), std::string(texts::kSuperAnalyzingBefore) + "973" + texts::kSuperAnalyzingAfter);

  EXPECT_EQ(fixture.Control(kStatusBar).status_parts[0], texts::kSuperDone);
  ASSERT_EQ(fixture.messages.Boxes().size(), 1u);
  EXPECT_EQ(fixture.messages.Boxes()[0].flags, platform::kMbSystemModal);
  EXPECT_FALSE(fixture.Control(kSuperStop).enabled);
  EXPECT_FALSE(fixture.Control(kSuperPause).enabled);
  EXPECT_TRUE(fixture.Control(kSuperGenerate).enabled);
  EXPECT_TRUE(fixture.Control(kSuperExport).enabled);
  EXPECT_TRUE(fixture.Control(kElementFilterGroup).enabled);
  EXPECT_FALSE(fixture.Control(kProgressShape).visible);
}

}  // namespace
