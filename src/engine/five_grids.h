// The five-grid rules: how the Kangxi stroke counts of a name give the grid
// numbers 天格, 人格, 地格, 总格 and 外格, and how a digit gives an element.
// K1, K2 are the counts of the first two family-name characters, L1, L2 those
// of the first two given-name characters (0 where absent); the lengths are
// the numbers of characters of each name part (one or more).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/name_analysis.h"

// "木" for 1 or 2, "火" for 3 or 4, "土" for 5 or 6, "金" for 7 or 8, "水" for
// 9 or 0, "" for any other value. Callers pass a grid number's remainder
// after division by 10. The view points at constant text.
std::string_view NumberToElement(int32_t digit);

// 天格: K1 + 1 for a one-character family name, K1 + K2 otherwise.
int32_t HeavenGridNumber(int32_t k1, int32_t k2, size_t surnameLength);

// 人格: K1 + L1 for a one-character family name, K2 + L1 otherwise.
int32_t PersonGridNumber(int32_t k1, int32_t k2, int32_t l1, size_t surnameLength);

// 地格: L1 + 1 for a one-character given name, L1 + L2 otherwise.
int32_t EarthGridNumber(int32_t l1, int32_t l2, size_t givenLength);

// 总格: K1 + K2 + L1 + L2, the name's total Kangxi count.
int32_t TotalGridNumber(int32_t k1, int32_t k2, int32_t l1, int32_t l2);

// 外格 by the lengths: (1,1) 2; (1,2) and (2,1) 总格 - 人格 + 1; (2,2)
// 总格 - 人格; 0 when a name part has three or more characters.
int32_t OuterGridNumber(int32_t total, int32_t person, size_t surnameLength, size_t givenLength);

// Sets the five grid numbers of `record` from its Kangxi counts and its two
// character lists, then threeTalents from the last digits of 天格, 人格 and
// 地格. Leaves every other field alone.
void FillGridNumbers(NameAnalysis* record);

// Sets totalSimplified (sum of the four simplified counts) and elementsText
// (the four elements joined, S1 S2 N1 N2).
void FillNameTotals(NameAnalysis* record);

// Appends NumberToElement of the last digits of 天格, 人格 and 地格 to the
// (cleared) threeTalents of `record`.
void FillThreeTalents(NameAnalysis* record);
