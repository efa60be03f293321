// The report-mode list control ("超级列表框"): a table view over a
// ReportListModel, one selected row at most, no editing, rows of one fixed
// height (so a million rows scroll as cheaply as ten). The list is one Tab
// stop: Tab and Shift+Tab leave it, the arrow keys move between its rows.
#pragma once

#include <QTableView>

#include <utility>
#include <vector>

#include "widgets/report_list_model.h"

namespace widgets {

struct ListColumn {
  QString title;
  int width;
};

class ReportListView : public QTableView {
  Q_OBJECT

 public:
  ReportListView(const std::vector<ListColumn>& columns, QWidget* parent = nullptr);

  ReportListModel* Model() const { return model_; }

  // The selected row, -1 when none (pending selection requests count).
  int SelectedRow();
  // Selects `row` and makes it current; -1 (or a row that does not exist)
  // removes the selection.
  void SelectRow(int row);
  // Scrolls so that `row` is visible.
  void EnsureRowVisible(int row);

 signals:
  // A double click on a row (after the click has selected it), or beside
  // the rows, where it names the selected row (-1: none) and a click does
  // not change the selection.
  void rowDoubleClicked(int row);
  // Return or the keypad's Enter on the current row, which is selected
  // first (as a click selects it) and named; nothing when there is none.
  void returnPressed(int row);
  // The right mouse button was released over the list (any place). A right
  // click beside the rows has removed the selection first.
  void rightClicked();
  // The selected row changed (-1: none).
  void selectedRowChanged(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The model's requests, applied without committing again (Commit emits them).
  void ApplySelect(int row);
  void ApplyShow(int row);

  ReportListModel* model_;
};

}  // namespace widgets
