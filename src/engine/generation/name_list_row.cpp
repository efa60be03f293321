/*
 * Formats one scored name into the eight text cells of a result-list row.
 */
#include "engine/generation/name_list_row.h"

forms::Cells NameListRowCells(int32_t number, const std::string& surname, const std::string& given,
                              const NameAnalysis& analysis, int32_t score) {
  const auto& g = analysis.grids;
  // The grid column joins the 天, 人, 地, 总 and 外格 numbers with commas in that order: 12, 23, 18, 40
  // and 29 give "12,23,18,40,29".
  std::string numbers = std::to_string(g[kHeavenGrid].number);
  for (GridIndex grid : {kPersonGrid, kEarthGrid, kTotalGrid, kOuterGrid}) {
    numbers += ',';
    numbers += std::to_string(g[grid].number);
  }
  return forms::Cells{std::to_string(number),
                      surname + given,
                      std::to_string(analysis.totalSimplified),
                      std::to_string(g[kTotalGrid].number),
                      analysis.elementsText,
                      std::move(numbers),
                      analysis.threeTalents,
                      std::to_string(score)};
}
