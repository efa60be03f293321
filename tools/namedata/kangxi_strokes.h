// The stroke count of the naming tradition (康熙笔画), the basis of every grid
// number. The rule, taken on the traditional form of a character:
//   - the numerals 一 to 十 count 1 to 10 (their value, not their strokes);
//   - a character with a radical and residual strokes counts the strokes of its
//     Kangxi radical written in full plus the residual strokes, as Unihan's
//     kRSKangXi gives them (kRSUnicode where kRSKangXi is missing): 氵 counts as
//     水 4, 扌 as 手 4, 忄 as 心 4, 艹 as 艸 6, 辶 as 辵 7, 阝 as 阜 8 or 邑 7,
//     月 (radical 肉) as 6, 王 (radical 玉) as 5;
//   - a character that is its radical (residual 0) keeps its own total strokes
//     (王 4, 月 4, 馬 10).
#pragma once

#include <string>

#include "unihan.h"

namespace namedata {

// The stroke count of Kangxi radical 1..214 written in full; 0 outside that range.
int KangxiRadicalStrokes(int radical);

// The tradition's stroke count of `traditional` (one character, UTF-8) from its
// Unihan entry; 0 when Unihan gives neither a radical nor a total.
int KangxiStrokeCount(char32_t traditional, const UnihanTable& unihan);

// The first total of a kTotalStrokes field; 0 when empty.
int FirstTotalStrokes(const std::string& total_strokes_field);

// Radical number and residual strokes of the first value of a kRSUnicode or
// kRSKangXi field ("167'.5" gives 167 and 5; a simplified-radical mark is
// dropped). False when the field is empty or malformed.
bool ParseRadicalStroke(const std::string& field, int* radical, int* residual, bool* simplified_radical);

}  // namespace namedata
