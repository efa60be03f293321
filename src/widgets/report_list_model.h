// The rows of a report-mode list ("超级列表框"): one model shared by every
// list of the program. Rows are stored compactly (one contiguous byte buffer,
// each row's cells as GBK texts after their lengths, so a cell keeps every
// byte, NUL among them; plus a small record with the row's offset, image
// index and item data), so a list holds a million rows of eight short
// columns in well under 100 MB.
//
// Storage operations (append, cell, image, item data, selection requests)
// may be called from any thread; they take the model's lock and return at
// once. The views learn about appended rows and changed cells in batches:
// the first change after a batch posts one Commit to the UI thread (run at
// most every 50 ms, or at once when 4096 rows are waiting), which announces
// every row appended meanwhile with a single insert notification.
// Structural operations (insert, delete, clear, sort) and Commit run on the
// UI thread only; each commits the pending batch first.
#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_buffer.h"

namespace widgets {

// The cells of a list's rows as they stood at one moment
// (ReportListModel::CopyRows): later changes to the list do not reach it.
class ReportRows {
 public:
  int Count() const { return static_cast<int>(rows_.size()); }
  // The cells of `row` (0 <= row < Count()); trailing empty cells may be
  // missing.
  std::vector<std::string> Cells(int row) const;
  // The stored bytes of every row: their cells with one separator each.
  size_t ByteCount() const { return bytes_.size(); }

 private:
  friend class ReportListModel;
  std::string bytes_;
  std::vector<std::pair<uint64_t, uint32_t>> rows_;  // offset and size in bytes_
};

class ReportListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `headers` fixes the number of columns; cells beyond it are not stored.
  explicit ReportListModel(const QStringList& headers, QObject* parent = nullptr);

  int ColumnCountFixed() const { return static_cast<int>(headers_.size()); }

  // --- any thread ---
  // Appends a row (missing cells ""), returns its index.
  int AppendRow(const std::vector<std::string>& cells, int image = 0);
  // Every row, also those not yet announced to the views.
  int RowCountAll() const;
  // Every row as it stands now, copied under one lock, for a reader that
  // goes on processing events while it goes through them.
  ReportRows CopyRows() const;
  // "" for a row or column that does not exist.
  std::string Cell(int row, int column) const;
  // Cells 0 to `columns` - 1 of `row`, as Cell gives each, under one lock.
  std::vector<std::string> RowCells(int row, int columns) const;
  // False (and no change) for a row or column that does not exist.
  bool SetCell(int row, int column, const std::string& text);
  int Image(int row) const;  // -1 for no row
  bool SetImage(int row, int image);
  int64_t ItemData(int row) const;  // 0 for no row
  bool SetItemData(int row, int64_t data);
  // Asks the views to select `row` (-1: no selection) and/or to scroll it
  // into view; applied by the next Commit, the last request winning.
  void RequestSelect(int row);
  void RequestShow(int row);

  // --- UI thread ---
  // Inserts an empty row before `row` (at the end when row < 0 or row >= count).
  int InsertRow(int row);
  bool DeleteRow(int row);
  void Clear();
  // Reorders the rows so that `less(data(a), data(b))` holds between
  // neighbours; equal rows keep their order. Selection and current row move
  // with their rows.
  void SortByItemData(const std::function<bool(int64_t, int64_t)>& less);
  // Announces the pending rows and cell changes to the views and applies the
  // pending selection requests. Cheap when nothing is pending.
  void Commit();

  // QAbstractTableModel (UI thread): the rows announced so far.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 signals:
  // Emitted by Commit for the pending selection requests.
  void selectRequested(int row);
  void showRequested(int row);

 private:
  struct Row {
    uint64_t offset = 0;
    uint32_t size = 0;
    int32_t image = 0;
    int64_t data = 0;
  };

  static constexpr int kNoRequest = -2;

  std::string RowBytes(const std::vector<std::string>& cells) const;
  std::vector<std::string> SplitRow(const Row& row) const;
  std::string CellLocked(const Row& row, int column) const;
  void StoreLocked(Row& row, const std::string& bytes);
  void CompactLocked();
  void MarkDirtyLocked(int row);
  void ScheduleCommitLocked();
  // UI thread: runs the scheduled Commit, at the earliest kCommitInterval ms
  // after the previous one.
  void CommitWhenDue();

  static constexpr qint64 kCommitInterval = 50;
  // Pending rows that make a commit go at once, interval or not.
  static constexpr size_t kCommitBatch = 4096;

  const QStringList headers_;
  mutable std::mutex mutex_;
  std::vector<Row> rows_;
  platform::ByteBuffer buffer_;  // grows without copying what it holds
  size_t garbage_ = 0;
  int dirty_first_ = -1;
  int dirty_last_ = -1;
  int pending_select_ = kNoRequest;
  int pending_show_ = kNoRequest;
  bool commit_scheduled_ = false;
  bool urgent_commit_posted_ = false;
  size_t announced_ = 0;  // rows_.size() at the last Commit
  int committed_ = 0;  // UI thread only: rows announced to the views
  QElapsedTimer last_commit_;  // UI thread only: when Commit last ran
};

}  // namespace widgets
