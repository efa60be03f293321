// The full analysis of one name for the score page and the name-score window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/name_analysis.h"

// Analyses the full name family name + given name: clears `record` and fills
// every field (strokes, elements, pinyin and traditional forms from MK_CNWord,
// the five grids with their elements and the texts of their MK_八一灵动数 rows,
// the three talents with the texts of their MK_三才配置 row, the float score and
// the verdict), then writes the score page data/temp.html (GBK, whole; a write
// failure is not reported). Returns the score truncated toward zero, 0..100.
//
// A character counts only when its dictionary row has an element and a
// simplified count other than 0; a family name that is the single character
// 于 takes its simplified count as its Kangxi count. Runs on the UI thread.
//
// Preconditions: both names are non-empty GBK texts; callers refuse empty
// input. Given a name part without characters anyway, it returns 0 with the
// record cleared but for the character lists, and writes no page.
int32_t AnalyzeName(const std::string& familyName, const std::string& givenName, NameAnalysis* record);
