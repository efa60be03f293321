// The row that the scored modes write into their result lists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/name_analysis.h"
#include "platform/forms.h"

// The eight columns of row `number` (counted from 1) for the full name
// surname + given, from the NameAnalysis that ScoreName left for it and the
// score it returned: number, full name, total simplified strokes, 总格,
// elements, "天格,人格,地格,总格,外格", three talents, score.
// Column positions of the name lists: the scored result lists take the rows
// above; the other name lists (candidates, poem and nickname names, scored
// names) keep the number and full name in the same places.
namespace name_list_columns {
constexpr int kFullName = 1;
constexpr int kScore = 7;
}  // namespace name_list_columns

forms::Cells NameListRowCells(int32_t number, const std::string& surname, const std::string& given,
                              const NameAnalysis& analysis, int32_t score);
