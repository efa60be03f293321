// The fixed texts of the poem, combination, nickname, classic and English
// modes (GBK). The texts that every run and the pair builder show are in
// generation_texts.h.
#pragma once

#include <cstddef>

namespace mode_texts {

// Combination mode: "正在分析姓名,请稍等(" remaining count ")".
inline constexpr const char* kCombinationRemainingBefore = "正在分析姓名,请稍等(";
inline constexpr const char* kCombinationRemainingAfter = ")";
// The most hanzi a combination text may hold: P x P candidates for P pool
// characters, so 2000 typed ones (plus the family name's) make about four
// million, as many as the largest high-score run. Longer texts are refused.
inline constexpr size_t kMostCombinationChars = 2000;
// "组合的字不能超过" kMostCombinationChars "个汉字，请删减后再生成。"
inline constexpr const char* kCombinationTooLongBefore = "组合的字不能超过";
inline constexpr const char* kCombinationTooLongAfter = "个汉字，请删减后再生成。";

// The fixed characters of the nickname patterns 小A, A儿 and 阿A.
inline constexpr const char* kNicknameLittle = "小";
inline constexpr const char* kNicknameSuffix = "儿";
inline constexpr const char* kNicknameDear = "阿";

// Classic mode: the separator of the built-in two-character name lists, the
// gap after each entry (two blanks after a two-character name, three after a
// one-character name) and the line break of the empty line after every
// 14th (two-character) or 16th (one-character) entry.
inline constexpr char kGivenNameSeparator = ',';
inline constexpr const char* kClassicGapTwo = "  ";
inline constexpr const char* kClassicGapOne = "   ";
inline constexpr const char* kClassicLineBreak = "\r\n";
inline constexpr int kClassicEntriesPerBlockTwo = 14;
inline constexpr int kClassicEntriesPerBlockOne = 16;

}  // namespace mode_texts
