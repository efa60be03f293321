/*
 * Scores a candidate from CharacterTable. The strokes and elements of each part's first two
 * characters are copied into the record, and then the totals and grid numbers are derived. The
 * luck factors of the five grids and of the three-talent configuration are summed with
 * ScoreWeights and truncated. SurnameHeavenFortune uses the same table but asks the database
 * directly for the surname's 天格 luck word.
 */
#include "engine/score_name.h"

#include "engine/five_grids.h"
#include "engine/luck_lookup.h"
#include "engine/luck_table.h"
#include "engine/luck_score.h"
#include "engine/run_state.h"

namespace {

// Copies the counts and element of `character`'s first table record into
// position `position` of the record; leaves 0 and "" when there is none.
void TakeFromTable(const std::string& character, int position, NameAnalysis* record) {
  // Runs on many workers at once; it only reads while the index is built.
  const CharacterInfo* info = CharacterTable.FindFirst(character);
  if (info == nullptr) return;
  record->charSimplifiedStrokes[position] = info->simplifiedStrokes;
  record->charKangxiStrokes[position] = info->kangxiStrokes;
  record->charElements[position] = info->element;
}

void TakeNamePart(const TextArray& characters, int firstPosition, NameAnalysis* record) {
  // characters[0] exists because ScoreName returns early on an empty part; any third or later
  // character is ignored.
  TakeFromTable(characters[0], firstPosition, record);
  if (characters.size() >= 2) TakeFromTable(characters[1], firstPosition + 1, record);
}

}  // namespace

int32_t ScoreName(const std::string& familyName, const std::string& givenName, const LuckTable& luck,
                  NameAnalysis* record) {
  // Cleared in place, so strings from the previous candidate keep their storage.
  record->Clear();
  SplitCharacters(familyName, &record->surnameChars);
  SplitCharacters(givenName, &record->givenChars);
  // With either part empty, no grids are filled and the score is 0.
  if (record->surnameChars.empty() || record->givenChars.empty()) return 0;

  TakeNamePart(record->surnameChars, kSurname1, record);
  TakeNamePart(record->givenChars, kGiven1, record);
  FillNameTotals(record);
  FillGridNumbers(record);

  // The luck words in the order 天格, 人格, 地格, 总格, 外格, 三才.
  float score = 0.0f;
  for (int grid = kHeavenGrid; grid <= kOuterGrid; ++grid) {
    // With 人格 凶 (0.6f) and every other word 吉 (1.0f): 5 + 18.0000007 rounds to 23, and adding 20,
    // 20, 10 and 15 gives 88.
    score = AddWeightedLuck(score, luck.NumberFactor(record->grids[grid].number), ScoreWeights[grid]);
  }
  // The three-talent word comes last, with weight 15, after the grid words.
  score = AddWeightedLuck(score, luck.ThreeTalentsFactor(record->threeTalents), ScoreWeights[5]);
  return TruncatedScore(score);
}

std::string SurnameHeavenFortune(const std::string& familyName) {
  TextArray characters;
  SplitCharacters(familyName, &characters);
  if (characters.empty()) return std::string();
  int32_t k1 = 0;
  int32_t k2 = 0;
  // A character without a record counts 0 strokes.
  if (const CharacterInfo* info = CharacterTable.FindFirst(characters[0])) k1 = info->kangxiStrokes;
  if (characters.size() >= 2) {
    if (const CharacterInfo* info = CharacterTable.FindFirst(characters[1])) k2 = info->kangxiStrokes;
  }
  // The character count lets HeavenGridNumber choose between the one- and two-character rule;
  // NumberLuckWord queries the database on every call.
  return NumberLuckWord(HeavenGridNumber(k1, k2, characters.size()));
}
