#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/analyze_name.h"
#include "engine/five_grids.h"
#include "engine/luck_table.h"
#include "engine/luck_score.h"
#include "engine/score_name.h"
#include "engine/score_verdict.h"
#include "store/name_database.h"
#include "store/name_database_state.h"
#include "support/fixture_db.h"

namespace {

// Characters with made-up counts and elements.
const CharacterInfo kChars[] = {
    {"张", 11, 7, "火"}, {"欧", 8, 5, "土"}, {"阳", 6, 6, "土"}, {"司", 5, 7, "金"}, {"明", 8, 8, "火"},
    {"浩", 10, 14, "水"}, {"宇", 6, 9, "土"}, {"然", 12, 4, "金"}, {"文", 4, 13, "水"}, {"于", 3, 8, "土"},
};

// Replaces the run's CharacterTable with `records`, in order.
void SetTable(const std::vector<CharacterInfo>& records) {
  CharacterTable.Reset(records.size());
  for (size_t k = 0; k < records.size(); ++k) CharacterTable.Set(k, records[k]);
}

// The dictionary and the run's character table both hold kChars; the
// analysis writes its page into a scratch program folder.
class ScoreNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const CharacterInfo& c : kChars) db_.AddCharacter({c});
    SetTable({std::begin(kChars), std::end(kChars)});
  }

  MemoryNameDatabase db_{{"MK_CNWord", "MK_三才配置", "MK_八一灵动数", "MK_百家姓"}};
  FixtureProgramDir dir_;
};

struct GridCase {
  const char* family;
  const char* given;
  int32_t grids[5];  // 天格 人格 地格 总格 外格
  const char* talents;
  int32_t totalSimplified;
  const char* elements;
};

// Both stroke sources agree on every rule of the grids: ScoreName reads the
// table, AnalyzeName the dictionary, and both hold the same counts here. One
// record serves every case in turn, so nothing of a case may leak into the next.
TEST_F(ScoreNameTest, GridsForEveryLengthCombination) {
  const GridCase cases[] = {
      // 1+2: 7 | 8 14 -> 8, 15, 22, 29, 29-15+1; last digits 8 5 2.
      {"张", "明浩", {8, 15, 22, 29, 15}, "金土木", 29, "火火水"},
      // 1+1: the outer grid is 2 whatever the counts.
      {"张", "浩", {8, 21, 15, 21, 2}, "金木土", 21, "火水"},
      // 2+1: 5 6 | 9 -> 11, 15, 10, 20, 20-15+1 (= K1 + 1).
      {"欧阳", "宇", {11, 15, 10, 20, 6}, "木土水", 20, "土土土"},
      // 2+2: 5 6 | 9 4 -> 11, K2+L1, 13, 24, 24-15 (= K1 + L2).
      {"欧阳", "宇然", {11, 15, 13, 24, 9}, "木土火", 32, "土土土金"},
      // A three-character family name: only two count, no outer grid.
      {"欧阳司", "宇然", {11, 15, 13, 24, 0}, "木土火", 32, "土土土金"},
      // A three-character given name likewise.
      {"张", "明浩宇", {8, 15, 22, 29, 0}, "金土木", 29, "火火水"},
      // Characters nobody knows count 0: a lone unknown family name gives 天格 1.
      {"丁", "丙", {1, 0, 1, 0, 2}, "木水木", 0, ""},
      // A one-character name right after a two-character one.
      {"张", "文", {8, 20, 14, 20, 2}, "金水火", 15, "火水"},
  };
  NameAnalysis scored;
  NameAnalysis analysed;
  for (const GridCase& c : cases) {
    SCOPED_TRACE(std::string(c.family) + c.given);
    ScoreName(c.family, c.given, LuckTable::Read(), &scored);
    AnalyzeName(c.family, c.given, &analysed);
    for (const NameAnalysis* record : {&scored, &analysed}) {
      for (int g = 0; g < 5; ++g) EXPECT_EQ(record->grids[g].number, c.grids[g]) << "grid " << g;
      EXPECT_EQ(record->threeTalents, c.talents);
      EXPECT_EQ(record->totalSimplified, c.totalSimplified);
      EXPECT_EQ(record->elementsText, c.elements);
    }
    // ScoreName leaves the texts of the analysis empty.
    EXPECT_EQ(scored.grids[kHeavenGrid].gridElement, "");
    EXPECT_EQ(scored.charPinyin[kSurname1], "");
    EXPECT_EQ(analysed.grids[kOuterGrid].gridElement, NumberToElement(c.grids[kOuterGrid] % 10));
  }
}

// 于 alone counts its simplified strokes in the analysis only.
TEST_F(ScoreNameTest, YuRuleAppliesToTheLoneFamilyNameInTheAnalysisOnly) {
  NameAnalysis record;
  AnalyzeName("于", "明", &record);
  EXPECT_EQ(record.charKangxiStrokes[kSurname1], 3);
  EXPECT_EQ(record.grids[kHeavenGrid].number, 4);
  ScoreName("于", "明", LuckTable::Read(), &record);
  EXPECT_EQ(record.grids[kHeavenGrid].number, 9);
  AnalyzeName("于张", "明", &record);  // two characters: no rule
  EXPECT_EQ(record.charKangxiStrokes[kSurname1], 8);
}

// A row with an element but 0 simplified strokes is unusable for the analysis,
// while ScoreName takes the table record as it is.
TEST_F(ScoreNameTest, UnusableDictionaryRowCountsZeroOnlyInTheAnalysis) {
  db_.AddCharacter({{"甲", 0, 5, "木"}});
  db_.AddCharacter({{"乙", 3, 1, ""}});
  SetTable({{"张", 11, 7, "火"}, {"甲", 0, 5, "木"}, {"乙", 3, 1, ""}});
  NameAnalysis record;
  AnalyzeName("张", "甲乙", &record);
  EXPECT_EQ(record.charKangxiStrokes[kGiven1], 0);
  EXPECT_EQ(record.charKangxiStrokes[kGiven2], 0);
  EXPECT_EQ(record.grids[kTotalGrid].number, 7);
  ScoreName("张", "甲乙", LuckTable::Read(), &record);
  EXPECT_EQ(record.charKangxiStrokes[kGiven1], 5);
  EXPECT_EQ(record.grids[kTotalGrid].number, 13);
  EXPECT_EQ(record.elementsText, "火木");
}

TEST(FiveGridRules, NumberToElement) {
  const char* expected[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
  for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(NumberToElement(digit), expected[digit]) << digit;
  EXPECT_EQ(NumberToElement(10), "");
  EXPECT_EQ(NumberToElement(-1), "");
}

TEST(LuckScore, FactorsAreTheSinglePrecisionValues) {
  EXPECT_EQ(std::bit_cast<uint32_t>(LuckWordFactor("中")), 0x3F59999Au);
  EXPECT_EQ(std::bit_cast<uint32_t>(LuckWordFactor("凶")), 0x3F19999Au);
  EXPECT_EQ(std::bit_cast<uint32_t>(LuckWordFactor("大凶")), 0x3E99999Au);
  EXPECT_EQ(LuckWordFactor("大吉"), 1.0f);
  EXPECT_EQ(LuckWordFactor("吉"), 1.0f);
  for (const char* other : {"", "平", "吉 ", "小吉", "半吉"}) EXPECT_EQ(LuckWordFactor(other), 0.0f) << other;
}

TEST(LuckScore, VerdictBands) {
  const struct {
    float score;
    const char* start;
  } cases[] = {
      {100, "你的名字取得非常棒"},   {90, "你的名字取得非常棒"},     {89.75f, "你的名字取得不错"},
      {std::nextafter(90.0f, 0.0f), "你的名字取得不错"},            {80, "你的名字取得不错"},
      {79.75f, "你的名字可能不太理想"}, {70, "你的名字可能不太理想"}, {60, "你的名字不太好"},
      {59.75f, "你的名字很不好！"},     {0, "你的名字很不好！"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreVerdict(c.score).substr(0, std::string_view(c.start).size()), c.start) << c.score;
  }
}

// The six luck words of 张 明文 (7 | 8 13: grids 8, 15, 21, 28, 14; 三才 金土木)
// are set one by one; the score is checked in float and truncated.
TEST_F(ScoreNameTest, WeightedScoreOfTheSixLuckWords) {
  struct Case {
    const char* luck[6];  // 天格 人格 地格 总格 外格 三才; nullptr: no row
    float score;
  } cases[] = {
      {{"吉", "吉", "吉", "吉", "吉", "吉"}, 100},
      {{"大吉", "大吉", "大吉", "大吉", "大吉", "大吉"}, 100},
      {{"中", "吉", "吉", "吉", "吉", "吉"}, 99.25f},
      {{"吉", "吉", "吉", "吉", "吉", "中"}, 97.75f},
      {{"中", "中", "中", "中", "中", "中"}, 85},
      {{"凶", "凶", "凶", "凶", "凶", "凶"}, 60},
      {{"大凶", "大凶", "大凶", "大凶", "大凶", "大凶"}, 30},
      {{"吉", "吉", "吉", "吉", "吉", "平"}, 85},
      {{"吉", "吉", "吉", "吉", "吉", ""}, 85},
      {{"吉", "吉", "吉", "吉", "吉", nullptr}, 85},
      {{"吉", "凶", "中", "大凶", "吉", "中"}, 68.75f},
      {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 0},
  };
  const int32_t numbers[5] = {8, 15, 21, 28, 14};
  NameAnalysis record;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score);
    NameDatabase.Execute("delete from MK_八一灵动数; delete from MK_三才配置");
    for (int g = 0; g < 5; ++g) {
      if (c.luck[g] != nullptr) db_.SetNumberLuck(numbers[g], c.luck[g]);
    }
    if (c.luck[5] != nullptr) db_.SetTalentsLuck("金土木", c.luck[5]);
    EXPECT_EQ(ScoreName("张", "明文", LuckTable::Read(), &record), static_cast<int32_t>(c.score));
    EXPECT_EQ(AnalyzeName("张", "明文", &record), static_cast<int32_t>(c.score));
    EXPECT_EQ(record.score, c.score);
  }
}

// A luck table read during the load holds the rows copied so far; one read
// later sees the rows copied since. Numbers far beyond the 81 are kept too.
TEST_F(ScoreNameTest, LuckTableHoldsTheRowsOfItsRead) {
  const NameDatabaseLoadScope loading;
  NameAnalysis record;
  EXPECT_EQ(ScoreName("张", "明浩", LuckTable::Read(), &record), 0);
  db_.SetNumbersLuck(1, 81, "吉");
  EXPECT_EQ(ScoreName("张", "明浩", LuckTable::Read(), &record), 85);
  db_.SetAllTalentsLuck("中");
  EXPECT_EQ(ScoreName("张", "明浩", LuckTable::Read(), &record), 97);
  EXPECT_EQ(SurnameHeavenFortune("张"), "吉");

  // 张 大山: grids 8, 157, 293, 300, 144, 三才 金金火.
  SetTable({{"张", 11, 7, "火"}, {"大", 3, 150, "火"}, {"山", 3, 143, "土"}});
  EXPECT_EQ(ScoreName("张", "大山", LuckTable::Read(), &record), 17);  // 5 + 12.75
  db_.SetNumberLuck(300, "吉");
  db_.SetNumberLuck(144, "凶");
  EXPECT_EQ(ScoreName("张", "大山", LuckTable::Read(), &record), 43);  // + 20 + 6
}

// A table, once read, never changes: a run scores every candidate with the
// rows as they were at its start, and the next read sees the rows added since.
TEST_F(ScoreNameTest, LuckTableKeepsItsAnswers) {
  SetTable({{"张", 11, 7, "火"}, {"大", 3, 150, "火"}, {"山", 3, 143, "土"}});
  NameAnalysis record;
  const LuckTable before = LuckTable::Read();
  EXPECT_EQ(ScoreName("张", "大山", before, &record), 0);
  for (int32_t number : {8, 157, 293, 300, 144}) db_.SetNumberLuck(number, "吉");
  db_.SetTalentsLuck("金金火", "吉");
  EXPECT_EQ(ScoreName("张", "大山", before, &record), 0);
  EXPECT_EQ(ScoreName("张", "大山", LuckTable::Read(), &record), 100);
}

TEST_F(ScoreNameTest, SurnameHeavenFortune) {
  db_.SetNumberLuck(8, "大吉");
  db_.SetNumberLuck(11, "凶");
  EXPECT_EQ(SurnameHeavenFortune("张"), "大吉");    // 7 + 1
  EXPECT_EQ(SurnameHeavenFortune("欧阳"), "凶");    // 5 + 6
  EXPECT_EQ(SurnameHeavenFortune("欧阳司"), "凶");  // only two count
  EXPECT_EQ(SurnameHeavenFortune("明"), "");        // 9: no row
}

// ScoreName, with its luck table and the character table's index, gives exactly
// what the analysis gives from the database for every name of a small pool.
TEST_F(ScoreNameTest, ScoreNameAgreesWithTheAnalysisOnEveryPair) {
  const char* lucks[] = {"大吉", "吉", "中", "凶", "大凶", "平", ""};
  for (int id = 1; id <= 90; ++id) db_.SetNumberLuck(id, lucks[(id * 5 + id / 7) % 7]);
  int i = 0;
  for (const std::string& talents : AllThreeTalents()) db_.SetTalentsLuck(talents, lucks[(i++ * 3) % 7]);
  const LuckTable luck = LuckTable::Read();
  NameAnalysis scored;
  NameAnalysis analysed;
  for (const CharacterInfo& first : kChars) {
    for (const CharacterInfo& second : kChars) {
      for (const char* family : {"张", "欧阳"}) {
        std::string given = std::string(first.character) + second.character;
        SCOPED_TRACE(family + given);
        ASSERT_EQ(ScoreName(family, given, luck, &scored), AnalyzeName(family, given, &analysed));
        ASSERT_EQ(ScoreName(family, first.character, luck, &scored), AnalyzeName(family, first.character, &analysed));
      }
    }
  }
}

TEST(CharacterTable, FindFirstGivesTheFirstRecordHoldingTheCharacter) {
  CharacterInfoTable table;
  table.Reset(5);
  table.Set(0, {"明", 8, 8, "火"});
  table.Set(1, {"欧阳", 14, 15, "土土"});
  table.Set(2, {"明", 1, 1, "水"});
  table.Set(3, {"a", 1, 2, "木"});
  EXPECT_EQ(table.FindFirst("明")->kangxiStrokes, 8);
  EXPECT_EQ(table.FindFirst("欧阳")->kangxiStrokes, 15);
  EXPECT_EQ(table.FindFirst("a")->kangxiStrokes, 2);
  EXPECT_EQ(table.FindFirst("欧"), nullptr);
  // A later change of a record is seen at once.
  table.Set(0, {"浩", 10, 14, "水"});
  EXPECT_EQ(table.FindFirst("明")->kangxiStrokes, 1);
  EXPECT_EQ(table.FindFirst("浩")->kangxiStrokes, 14);
  table.Reset(2);
  EXPECT_EQ(table.FindFirst("浩"), nullptr);
}

}  // namespace
