#include "engine/analyze_name.h"

#include <string>
#include <vector>

#include "engine/character_row.h"
#include "engine/five_grids.h"
#include "engine/luck_lookup.h"
#include "engine/luck_score.h"
#include "engine/page_file.h"
#include "engine/page_template.h"
#include "engine/score_page.h"
#include "engine/score_template.h"
#include "engine/score_verdict.h"
#include "store/name_database.h"
#include "store/name_database_schema.h"

namespace {

// Fills position `position` from the character's MK_CNWord row when the row is
// whole and usable (element not empty, simplified count not 0).
void LookUpCharacter(const std::string& character, int position, NameAnalysis* record) {
  const CharacterRow row(character);
  std::string element = row.Element();
  const int32_t simplified = row.SimplifiedStrokes();
  if (element.empty() || simplified == 0) return;
  const int32_t kangxi = row.KangxiStrokes();
  std::string pinyin = row.TonedPinyin();
  std::string traditional = row.Traditional();
  if (!row.Whole()) return;
  record->charSimplifiedStrokes[position] = simplified;
  record->charKangxiStrokes[position] = kangxi;
  record->charElements[position] = std::move(element);
  record->charPinyin[position] = std::move(pinyin);
  record->charTraditional[position] = std::move(traditional);
}

// Columns first..last of the current row of `stmt` as texts, indexed by
// column (those before `first` ""); all "" without a whole row.
std::vector<std::string> RowTexts(Statement stmt, int first, int last) {
  std::vector<std::string> texts(last + 1);
  for (int c = first; c <= last; ++c) texts[c] = NameDatabase.ColumnText(stmt, c);
  if (!NameDatabase.RowWhole(stmt)) texts.assign(last + 1, std::string());
  return texts;
}

// Fills the luck and texts of a grid from its number's MK_八一灵动数 row (empty
// columns when there is no whole row) and returns the luck word's factor.
float ReadGrid(GridReading* grid) {
  Statement stmt = QueryNumberRow(grid->number);
  const std::vector<std::string> texts = RowTexts(stmt, number_columns::kLuck, 9);
  NameDatabase.Finalize(stmt);
  auto column = [&](int c) { return texts[c]; };
  grid->luck = column(number_columns::kLuck);
  grid->summary = column(2) + "(" + column(4) + ")";
  // Column 8 follows the label 健康 and column 7 the label 含义: the columns
  // are named the other way round in the table.
  grid->explanation = column(3) + "<BR>基业:" + column(5) + "<BR>家庭:" + column(6) + "<BR>健康:" + column(8) +
                      "<BR>含义:" + column(7);
  grid->hints = column(9);
  ReplaceAll(&grid->hints, "|", "<BR>");
  return LuckWordFactor(grid->luck);
}

// Fills the three-talent texts from the MK_三才配置 row of record->threeTalents
// (empty columns when there is no whole row) and returns the luck word's factor.
float ReadThreeTalents(NameAnalysis* record) {
  static const char* const kLabels[12] = {"1、总论:",      "<BR>2、性格:",  "<BR>3、意志:",  "<BR>4、事业:",
                                          "<BR>5、家庭:",  "<BR>6、婚姻:",  "<BR>7、子女:",  "<BR>8、社交:",
                                          "<BR>9、精神:",  "<BR>10、财运:", "<BR>11、健康:", "<BR>12、老运:"};
  Statement stmt = QueryThreeTalentsRow(record->threeTalents);
  const std::vector<std::string> texts = RowTexts(stmt, three_talents_columns::kLuck, 20);
  NameDatabase.Finalize(stmt);
  auto column = [&](int c) { return texts[c]; };
  record->threeTalentsLuck = column(three_talents_columns::kLuck);
  record->threeTalentsSummary = column(3);
  for (int i = 0; i < 12; ++i) record->threeTalentsExplanation += kLabels[i] + column(5 + i);
  record->baseLuckInfluence = column(17);
  record->successLuckInfluence = column(18);
  record->relationsInfluence = column(19);
  record->characterInfluence = column(20);
  return LuckWordFactor(record->threeTalentsLuck);
}

}  // namespace

int32_t AnalyzeName(const std::string& familyName, const std::string& givenName, NameAnalysis* record) {
  record->Clear();
  SplitCharacters(familyName, &record->surnameChars);
  SplitCharacters(givenName, &record->givenChars);
  const TextArray& surname = record->surnameChars;
  const TextArray& given = record->givenChars;
  if (surname.empty() || given.empty()) return 0;
  auto& k = record->charKangxiStrokes;
  auto& grids = record->grids;

  // The family name and its heaven grid.
  LookUpCharacter(surname[0], kSurname1, record);
  if (surname.size() >= 2) LookUpCharacter(surname[1], kSurname2, record);
  // A lone 于 counts its simplified strokes: its Kangxi count (as 於) is not
  // the one the family name is written with.
  if (surname.size() == 1 && surname[0] == "于" && !record->charElements[kSurname1].empty()) {
    k[kSurname1] = record->charSimplifiedStrokes[kSurname1];
  }
  grids[kHeavenGrid].number = HeavenGridNumber(k[kSurname1], k[kSurname2], surname.size());
  float score = AddWeightedLuck(0.0f, ReadGrid(&grids[kHeavenGrid]), ScoreWeights[kHeavenGrid]);

  // The given name: person grid, then earth grid.
  LookUpCharacter(given[0], kGiven1, record);
  grids[kPersonGrid].number = PersonGridNumber(k[kSurname1], k[kSurname2], k[kGiven1], surname.size());
  score = AddWeightedLuck(score, ReadGrid(&grids[kPersonGrid]), ScoreWeights[kPersonGrid]);
  if (given.size() >= 2) LookUpCharacter(given[1], kGiven2, record);
  grids[kEarthGrid].number = EarthGridNumber(k[kGiven1], k[kGiven2], given.size());
  score = AddWeightedLuck(score, ReadGrid(&grids[kEarthGrid]), ScoreWeights[kEarthGrid]);

  FillNameTotals(record);
  grids[kTotalGrid].number = TotalGridNumber(k[kSurname1], k[kSurname2], k[kGiven1], k[kGiven2]);
  score = AddWeightedLuck(score, ReadGrid(&grids[kTotalGrid]), ScoreWeights[kTotalGrid]);
  grids[kOuterGrid].number =
      OuterGridNumber(grids[kTotalGrid].number, grids[kPersonGrid].number, surname.size(), given.size());
  score = AddWeightedLuck(score, ReadGrid(&grids[kOuterGrid]), ScoreWeights[kOuterGrid]);

  for (GridReading& grid : grids) grid.gridElement = NumberToElement(grid.number % 10);
  FillThreeTalents(record);
  score = AddWeightedLuck(score, ReadThreeTalents(record), ScoreWeights[5]);

  record->score = score;
  record->verdict = ScoreVerdict(score);
  WritePageFile("temp.html", FillScoreTemplate(ScoreTemplate(), *record));
  return TruncatedScore(score);
}
