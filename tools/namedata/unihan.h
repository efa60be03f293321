// The Unicode Han database (Unihan) as Debian's unicode-data ships it: one
// bzip2 file per group of fields, lines "U+4E00<TAB>kField<TAB>value".
#pragma once

#include <map>
#include <string>

namespace namedata {

// The fields of one character that the build uses; "" when Unihan has none.
struct UnihanEntry {
  std::string total_strokes;   // kTotalStrokes, e.g. "11" or "7 8"
  std::string rs_unicode;      // kRSUnicode, e.g. "57.8" or "167'.5"
  std::string rs_kangxi;       // kRSKangXi, e.g. "57.8"
  std::string mandarin;        // kMandarin, e.g. "zhāng"
  std::string hanyu_pinyin;    // kHanyuPinyin, e.g. "10.123:zhāng,zhàng"
  std::string xhc_pinyin;      // kXHC1983, e.g. "1443.010:zhāng"
  std::string definition;      // kDefinition (English)
  int grade_level = 0;         // kGradeLevel: school grade (1..6) that teaches it; 0 = none
  int frequency = 0;           // kFrequency: 1 (most frequent) .. 5; 0 = none
  char32_t canonical = 0;      // the unified ideograph a compatibility ideograph stands for
};

using UnihanTable = std::map<char32_t, UnihanEntry>;

// Reads the Unihan files below `unicode_dir` (Unihan_IRGSources, _RadicalStrokeCounts,
// _Readings and _DictionaryLikeData, each .txt.bz2), and from UnicodeData.txt
// the unified ideograph of each compatibility ideograph. Returns false with a message in `error` when
// a file cannot be read.
bool ReadUnihan(const std::string& unicode_dir, UnihanTable* table, std::string* error);

// The Unihan files that ReadUnihan reads, for build dependencies.
const char* const* UnihanFileNames();

// The first whitespace-separated value of a field ("" stays "").
std::string FirstValue(const std::string& field);

}  // namespace namedata
