/*
 * Computes the five grid numbers of a name from the Kangxi strokes of up to four characters, the
 * elements of the numbers' last digits, and the three-talents text. FillGridNumbers sets all five
 * numbers first and then the three talents, which need the heaven, person and earth numbers
 * already set.
 */
#include "engine/five_grids.h"

// Maps a last digit to its element in pairs: 1–2 木, 3–4 火, 5–6 土, 7–8 金, 9 and 0 水. Any value
// outside 0..9, such as the remainder of a negative number, gives an empty view.
std::string_view NumberToElement(int32_t digit) {
  switch (digit) {
    case 1:
    case 2: return "木";
    case 3:
    case 4: return "火";
    case 5:
    case 6: return "土";
    case 7:
    case 8: return "金";
    case 9:
    case 0: return "水";
  }
  return std::string_view();
}

int32_t HeavenGridNumber(int32_t k1, int32_t k2, size_t surnameLength) {
  // A one-character surname adds 1 in place of a second character: Kangxi 8 gives heaven 9, while
  // two characters of 3 and 8 give 11.
  return surnameLength == 1 ? k1 + 1 : k1 + k2;
}

int32_t PersonGridNumber(int32_t k1, int32_t k2, int32_t l1, size_t surnameLength) {
  // Joins the last surname character (k1 or k2) with the first given character.
  return surnameLength == 1 ? k1 + l1 : k2 + l1;
}

int32_t EarthGridNumber(int32_t l1, int32_t l2, size_t givenLength) {
  return givenLength == 1 ? l1 + 1 : l1 + l2;
}

int32_t TotalGridNumber(int32_t k1, int32_t k2, int32_t l1, int32_t l2) { return k1 + k2 + l1 + l2; }

int32_t OuterGridNumber(int32_t total, int32_t person, size_t surnameLength, size_t givenLength) {
  // Example for 2+2: total 40 and person 18 give outer 22. For 1+2 or 2+1 the missing character
  // counts as 1, so total 30 and person 15 give 16.
  if (surnameLength == 1 && givenLength == 1) return 2;
  if ((surnameLength == 1 && givenLength == 2) || (surnameLength == 2 && givenLength == 1)) {
    return total - person + 1;
  }
  if (surnameLength == 2 && givenLength == 2) return total - person;
  return 0;  // a name part of three or more characters has no outer grid
}

void FillGridNumbers(NameAnalysis* record) {
  const auto& k = record->charKangxiStrokes;
  size_t surnameLength = record->surnameChars.size();
  size_t givenLength = record->givenChars.size();
  auto& grids = record->grids;
  grids[kHeavenGrid].number = HeavenGridNumber(k[kSurname1], k[kSurname2], surnameLength);
  grids[kPersonGrid].number = PersonGridNumber(k[kSurname1], k[kSurname2], k[kGiven1], surnameLength);
  grids[kEarthGrid].number = EarthGridNumber(k[kGiven1], k[kGiven2], givenLength);
  grids[kTotalGrid].number = TotalGridNumber(k[kSurname1], k[kSurname2], k[kGiven1], k[kGiven2]);
  grids[kOuterGrid].number =
      OuterGridNumber(grids[kTotalGrid].number, grids[kPersonGrid].number, surnameLength, givenLength);
  FillThreeTalents(record);
}

void FillNameTotals(NameAnalysis* record) {
  record->totalSimplified = 0;
  record->elementsText.clear();
  // Sums all four slots whatever the name's length, so an unfilled slot adds whatever it holds.
  for (int i = 0; i < 4; ++i) {
    record->totalSimplified += record->charSimplifiedStrokes[i];
    record->elementsText += record->charElements[i];
  }
}

void FillThreeTalents(NameAnalysis* record) {
  record->threeTalents.clear();
  // The order heaven, person, earth fixes the order of the three element characters, the key that
  // ReadThreeTalents queries with.
  for (int grid : {kHeavenGrid, kPersonGrid, kEarthGrid}) {
    record->threeTalents += NumberToElement(record->grids[grid].number % 10);
  }
}
