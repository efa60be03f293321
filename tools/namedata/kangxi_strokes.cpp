#include "kangxi_strokes.h"

#include <cstdlib>

namespace namedata {
namespace {

// The last radical number of each stroke group: radicals 1..6 have 1 stroke,
// 7..29 have 2, ..., 214 (龠) has 17. The Kangxi radicals are numbered by
// their own stroke count, so these bounds give every radical's strokes.
const int kLastRadicalOfStrokeCount[] = {
    0,   // 0 strokes: none
    6,   // 1
    29,  // 2
    60,  // 3
    94,  // 4
    117, // 5
    146, // 6
    166, // 7
    175, // 8
    186, // 9
    194, // 10
    200, // 11
    204, // 12
    208, // 13
    210, // 14
    211, // 15
    213, // 16
    214, // 17
};

// 一 二 三 四 五 六 七 八 九 十 count as the numbers they write.
int NumeralValue(char32_t cp) {
  switch (cp) {
    case U'一': return 1;
    case U'二': return 2;
    case U'三': return 3;
    case U'四': return 4;
    case U'五': return 5;
    case U'六': return 6;
    case U'七': return 7;
    case U'八': return 8;
    case U'九': return 9;
    case U'十': return 10;
  }
  return 0;
}

}  // namespace

int KangxiRadicalStrokes(int radical) {
  if (radical < 1 || radical > 214) return 0;
  int strokes = 1;
  while (radical > kLastRadicalOfStrokeCount[strokes]) ++strokes;
  return strokes;
}

int FirstTotalStrokes(const std::string& field) { return std::atoi(FirstValue(field).c_str()); }

bool ParseRadicalStroke(const std::string& field, int* radical, int* residual, bool* simplified_radical) {
  std::string value = FirstValue(field);
  size_t dot = value.find('.');
  if (value.empty() || dot == std::string::npos || dot == 0) return false;
  std::string radical_text = value.substr(0, dot);
  *simplified_radical = false;
  while (!radical_text.empty() && radical_text.back() == '\'') {
    radical_text.pop_back();
    *simplified_radical = true;
  }
  *radical = std::atoi(radical_text.c_str());
  *residual = std::atoi(value.c_str() + dot + 1);
  return *radical >= 1 && *radical <= 214;
}

int KangxiStrokeCount(char32_t traditional, const UnihanTable& unihan) {
  if (int value = NumeralValue(traditional)) return value;
  auto found = unihan.find(traditional);
  if (found == unihan.end()) return 0;
  const UnihanEntry& entry = found->second;
  int total = FirstTotalStrokes(entry.total_strokes);
  int radical = 0, residual = 0;
  bool simplified = false;
  bool parsed = ParseRadicalStroke(entry.rs_kangxi, &radical, &residual, &simplified) ||
                ParseRadicalStroke(entry.rs_unicode, &radical, &residual, &simplified);
  if (!parsed || residual <= 0) return total;
  return KangxiRadicalStrokes(radical) + residual;
}

}  // namespace namedata
