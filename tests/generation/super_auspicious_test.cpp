// Super-auspicious runs against the four-character world of run_fixture.h
// (elements: 志 木, 明 金, 华 水, 强 火, and the family name 张 火).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "controls/main_window_controls.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_texts.h"
#include "engine/run_state.h"
#include "platform/message_box.h"
#include "run_fixture.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

const std::map<std::string, std::string> kElementOf = {
    {"张", "火"}, {"志", "木"}, {"明", "金"}, {"华", "水"}, {"强", "火"}};
const char* const kElements[5] = {"金", "木", "水", "火", "土"};
const std::string* const kMasters[4] = {&kSecondCharMaster, &kThirdCharMaster, &kMustHaveMaster,
                                        &kMustNotHaveMaster};

// The usable pool elements of the last run whose element is among
// `elements`, in pool order.
TextArray PoolCharsOf(const std::string& elements) {
  TextArray chars;
  for (const std::string& c : CharacterPool) {
    auto it = kElementOf.find(c);
    if (it != kElementOf.end() && elements.find(it->second) != std::string::npos) chars.push_back(c);
  }
  return chars;
}

void AppendPairs(const TextArray& firsts, const TextArray& seconds, TextArray* names) {
  for (const std::string& a : firsts)
    for (const std::string& b : seconds) names->push_back(a + b);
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
  // The candidates, given the run's pool.
  TextArray (*expected)();
};

class SuperFilters : public testing::TestWithParam<FilterCase> {};

TEST_P(SuperFilters, BuildTheCandidatesOfTheTickedMasters) {
  SuperFixture fixture;
  for (const auto& [row, elements] : GetParam().ticks) fixture.Tick(row, elements);
  // The name length plays no part: the mode always makes two characters.
  fixture.Control(kNameLengthCombo).text = "一字";
  GenerateNames();
  EXPECT_EQ(CharacterPool.size(), 1855u);
  EXPECT_EQ(RunGivenNames, GetParam().expected());
  EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{texts::kSuperDone});
}

INSTANTIATE_TEST_SUITE_P(
    Masters, SuperFilters,
    testing::Values(
        FilterCase{"Positions", {{0, "金木"}, {1, "水"}},
                   [] {
                     TextArray names;
                     AppendPairs(PoolCharsOf("金木"), PoolCharsOf("水"), &names);
                     return names;
                   }},
        // A ticked master without a ticked element allows every element; so
        // does an unticked position master while the other one is ticked.
        FilterCase{"SecondWithoutElements", {{0, ""}},
                   [] {
                     TextArray names;
                     AppendPairs(PoolCharsOf("金木水火土"), PoolCharsOf("金木水火土"), &names);
                     return names;
                   }},
        FilterCase{"MustHaveMetalAndWater", {{2, "金水"}},
                   [] {
                     TextArray names;
                     AppendPairs(PoolCharsOf("金水"), PoolCharsOf("金水"), &names);
                     return names;
                   }},
        FilterCase{"MustNotHaveFireAlone", {{3, "火"}},
                   [] {
                     TextArray names;
                     AppendPairs(PoolCharsOf("金木水土"), PoolCharsOf("金木水土"), &names);
                     return names;
                   }},
        FilterCase{"NoMaster", {}, [] { return TextArray(); }},
        // The window never lets both kinds be ticked, but the run reads what
        // the boxes show: position pairs first, then the all-character pairs.
        FilterCase{"PositionAndAllCharacter", {{0, "金"}, {2, "水"}},
                   [] {
                     TextArray names;
                     AppendPairs(PoolCharsOf("金"), PoolCharsOf("金木水火土"), &names);
                     AppendPairs(PoolCharsOf("水"), PoolCharsOf("水"), &names);
                     return names;
                   }}),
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
    fixture.RemoveNumber(12);
  } else {
    fixture.SetNumberLuck(12, GetParam().luck);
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
