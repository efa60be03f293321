#include "engine/generation/prepared_rows_loop.h"

#include "controls/main_window_controls.h"
#include "engine/generation/list_sort.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/scoring_loop.h"
#include "engine/run_state.h"
#include "platform/forms.h"

namespace {

using main_controls::kMainWindow;

class PreparedRowsLoop : public ScoringLoop {
 public:
  explicit PreparedRowsLoop(const std::string& list) : list_(list) {}

  // The rows filled so far.
  int RowsAdded() const { return nextRow() - 1; }

 protected:
  bool WaitsWhilePaused() const override { return false; }
  bool Accepts(int32_t) const override { return true; }

  void AddRow(const std::string&, const std::string&, forms::Cells cells) override {
    const int row = nextRow() - 1;
    forms::ListSetImage(kMainWindow, list_, row, 0);
    for (size_t column = 0; column < cells.size(); ++column) {
      forms::ListSetCell(kMainWindow, list_, row, static_cast<int>(column), cells[column]);
    }
  }

 private:
  const std::string& list_;
};

}  // namespace

bool ScoreIntoPreparedRows(const std::string& list) {
  // The start buttons empty the list first, so the blank rows start at row 0.
  const size_t candidates = RunGivenNames.size();
  for (size_t i = 0; i < candidates; ++i) {
    forms::ListAppendRow(kMainWindow, list, forms::Cells(), /*select_and_show=*/false);
    RunYield();
  }

  PreparedRowsLoop loop(list);
  if (!loop.Run()) return false;

  // The rows below the last filled one stayed blank: every skipped candidate
  // left one at the end.
  const int filled = loop.RowsAdded();
  for (int row = static_cast<int>(candidates) - 1; row >= filled; --row) {
    forms::ListDeleteRow(kMainWindow, list, row);
  }
  SortListByScore(kMainWindow, list, name_list_columns::kScore);
  RenumberList(kMainWindow, list);
  return true;
}
