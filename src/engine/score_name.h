// Scoring the candidates of a generation run by the five grids, with the
// strokes and elements of the run's CharacterTable.
#pragma once

#include <cstdint>
#include <string>

#include "engine/luck_table.h"
#include "engine/name_analysis.h"

// Scores the full name family name + given name: clears `record`, then leaves
// in it surnameChars, givenChars, the per-character simplified and Kangxi
// counts and elements, elementsText, totalSimplified, the five grid numbers
// (总格 is the total Kangxi count) and threeTalents; every other field stays
// empty. Returns the weighted luck score, with the factors of `luck`,
// truncated toward zero, 0..100.
//
// Each character takes the counts and element of the first CharacterTable
// record holding it, unchanged (a character without a record counts 0 with no
// element); only the first two characters of each part count. Runs on the
// scoring workers, once per candidate, several at a time (see
// CharacterInfoTable::BuildIndex); it allocates nothing once `record` has
// held a name of the same length.
//
// Preconditions: both names are non-empty GBK texts; callers refuse empty
// input. Given a name part without characters anyway, it returns 0 with the
// record cleared but for the character lists.
int32_t ScoreName(const std::string& familyName, const std::string& givenName, const LuckTable& luck,
                  NameAnalysis* record);

// The luck word of the family name's 天格 alone (K1 + 1 for one character,
// K1 + K2 otherwise, counts from CharacterTable as in ScoreName); "" when the
// number has no row in MK_八一灵动数. Precondition: a non-empty family name
// ("" is returned for an empty one).
std::string SurnameHeavenFortune(const std::string& familyName);
