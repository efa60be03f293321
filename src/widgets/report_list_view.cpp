/*
 * Builds a read-only list of rows on a QTableView, with at most one selected row, whose model is a
 * ReportListModel made from the column titles. The model raises selection and scroll requests as
 * signals, and ApplySelect and ApplyShow apply them. The public SelectedRow, SelectRow and
 * EnsureRowVisible first call Commit, so requests still queued in the model take effect before the
 * view is read or changed. Overrides for the mouse and keys turn double clicks, right-button
 * releases, Return, and presses beside the rows into the view's own signals.
 */
#include "widgets/report_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace widgets {
namespace {

// Keeps column order, so model column i gets columns[i].title, and the constructor later sets
// column i's width from the same entry.
QStringList Titles(const std::vector<ListColumn>& columns) {
  QStringList titles;
  for (const ListColumn& column : columns) titles.append(column.title);
  return titles;
}

}  // namespace

ReportListView::ReportListView(const std::vector<ListColumn>& columns, QWidget* parent)
    : QTableView(parent), model_(new ReportListModel(Titles(columns), this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // A table view moves between its cells on Tab; a list of rows leaves it.
  setTabKeyNavigation(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // With the Fixed resize mode, rows are never measured: a font 14 pixels high gives rows of 20
  // pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Widths are set by index; for example, {{"Name", 120}, {"Score", 60}} makes column 0 120 pixels
  // wide and column 1 60.
  for (size_t i = 0; i < columns.size(); ++i) setColumnWidth(static_cast<int>(i), columns[i].width);

  // Requests from the model go to the Apply methods, not the public ones, because Commit is what
  // emits them and must not run again.
  connect(model_, &ReportListModel::selectRequested, this, &ReportListView::ApplySelect);
  connect(model_, &ReportListModel::showRequested, this, &ReportListView::ApplyShow);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
  // Under SelectRows every selection is a whole row; an empty selection becomes -1.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList rows = selectionModel()->selectedRows();
    emit selectedRowChanged(rows.isEmpty() ? -1 : rows.first().row());
  });
}

int ReportListView::SelectedRow() {
  model_->Commit();
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ReportListView::SelectRow(int row) {
  model_->Commit();
  ApplySelect(row);
}

void ReportListView::ApplySelect(int row) {
  // Any row out of range, -1 included, clears the selection instead of being ignored. This is how
  // SelectRow(-1) deselects.
  if (row < 0 || row >= model_->rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  // Moves the current index and replaces the selection with the whole row, which fires the
  // selectionChanged lambda and so selectedRowChanged.
  selectionModel()->setCurrentIndex(model_->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportListView::EnsureRowVisible(int row) {
  model_->Commit();
  ApplyShow(row);
}

void ReportListView::ApplyShow(int row) {
  // Rows out of range are ignored and leave the scroll position unchanged.
  if (row < 0 || row >= model_->rowCount()) return;
  scrollTo(model_->index(row, 0), QAbstractItemView::EnsureVisible);
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
  // A left click beside the rows keeps the selection: a double click there
  // acts on the selected row, as every list's double click does. A right
  // click there drops it, so the menu it opens acts on no row.
  if (!indexAt(event->position().toPoint()).isValid()) {
    // Accepting without calling the base class keeps the click from changing the selection.
    event->accept();
    if (event->button() == Qt::RightButton) SelectRow(-1);
    return;
  }
  QTableView::mousePressEvent(event);
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!indexAt(event->position().toPoint()).isValid()) {
    event->accept();
    // SelectedRow commits first and gives -1 when no row is selected, so the signal can name no
    // row.
    if (event->button() == Qt::LeftButton) emit rowDoubleClicked(SelectedRow());
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

void ReportListView::mouseReleaseEvent(QMouseEvent* event) {
  // The base class handles the release first; rightClicked then follows for releases both on a row
  // and beside the rows.
  QTableView::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) emit rightClicked();
}

void ReportListView::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QTableView::keyPressEvent(event);
    return;
  }
  // Return and Enter go to the base class only when there is no current row.
  model_->Commit();  // pending selection requests move the current row
  const QModelIndex current = currentIndex();
  if (!current.isValid()) {
    QTableView::keyPressEvent(event);
    return;
  }
  event->accept();
  const int row = current.row();
  // For example, if the current row is 3 but a right click beside the rows cleared the selection,
  // row 3 is selected before returnPressed(3) is emitted.
  if (SelectedRow() != row) SelectRow(row);
  emit returnPressed(row);
}

}  // namespace widgets
