/*
 * A table model whose rows live as length-prefixed GBK cells in one byte buffer, with a small Row
 * record each. Any thread may append or rewrite rows under the mutex. Those calls only mark work
 * as pending. Commit, on the UI thread, then reports the changes to the views, which see just
 * committed_ rows. Rewrites either reuse a row's bytes or append a fresh copy, counting the dead
 * bytes in garbage_. Once enough bytes are dead, CompactLocked repacks the buffer.
 */
#include "widgets/report_list_model.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/qt_text.h"

namespace widgets {
namespace {

// Compacting the buffer pays off once this much of it is dead.
constexpr size_t kCompactThreshold = 1 << 20;

// The text a cell shows: GBK to Unicode, CR and LF left out (a candidate's
// name holds a line break between family name and given name).
QString DisplayText(const std::string& gbk) {
  // Two scans' worth of flags in one pass: a pure-ASCII cell skips the GBK decoder, and a cell
  // without CR or LF skips the removals.
  bool ascii = true;
  bool breaks = false;
  for (char c : gbk) {
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (c == '\r' || c == '\n') breaks = true;
  }
  QString text = ascii ? QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size())) : platform::FromGbk(gbk);
  if (breaks) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
  }
  return text;
}

// A row is stored as its cells one after another, each cell as its length
// and then its bytes (which may be any bytes, NUL among them). The length is
// written 7 bits a byte, the lowest first, with the top bit set on every byte
// but the last: one byte for a cell shorter than 128 bytes.
void AppendCell(std::string* bytes, const std::string& cell) {
  // Worked example: a 300-byte cell gets the prefix 0xAC (0x80 | 44), then 0x02 (300 >> 7), then
  // its 300 bytes.
  size_t size = cell.size();
  while (size >= 0x80) {
    bytes->push_back(static_cast<char>(0x80 | (size & 0x7F)));
    size >>= 7;
  }
  bytes->push_back(static_cast<char>(size));
  bytes->append(cell);
}

// The cell that starts at `*p` (before `end`); moves `*p` past it.
std::string_view NextCell(const char** p, const char* end) {
  // Reverses AppendCell: 0xAC, 0x02 gives 44 | (2 << 7) = 300. The loop also stops at `end`, so a
  // cut-off prefix cannot read past the row.
  size_t size = 0;
  for (int shift = 0; *p < end; shift += 7) {
    const unsigned char byte = static_cast<unsigned char>(*(*p)++);
    size |= static_cast<size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  // A length larger than the bytes left is clipped to them, so the view never reaches beyond
  // `end`.
  size = std::min(size, static_cast<size_t>(end - *p));
  const std::string_view cell(*p, size);
  *p += size;
  return cell;
}

// The cells of a row stored as `size` bytes at `p`.
std::vector<std::string> SplitCells(const char* p, size_t size) {
  std::vector<std::string> cells;
  const char* end = p + size;
  while (p < end) cells.emplace_back(NextCell(&p, end));
  return cells;
}

}  // namespace

std::vector<std::string> ReportRows::Cells(int row) const {
  // No bounds check here: `row` must lie in 0..Count()-1.
  return SplitCells(bytes_.data() + rows_[row].first, rows_[row].second);
}

ReportListModel::ReportListModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(headers) {}

std::string ReportListModel::RowBytes(const std::vector<std::string>& cells) const {
  // Cells past the header count are dropped, and so are trailing "" cells. A row of only ""
  // therefore stores zero bytes, and CellLocked answers "" for every column it lacks.
  size_t count = std::min(cells.size(), static_cast<size_t>(headers_.size()));
  while (count > 0 && cells[count - 1].empty()) --count;  // trailing "" cells cost nothing
  std::string bytes;
  for (size_t i = 0; i < count; ++i) AppendCell(&bytes, cells[i]);
  return bytes;
}

std::vector<std::string> ReportListModel::SplitRow(const Row& row) const {
  return SplitCells(buffer_.data() + row.offset, row.size);
}

std::string ReportListModel::CellLocked(const Row& row, int column) const {
  const char* p = buffer_.data() + row.offset;
  const char* end = p + row.size;
  // Walks the cells from the row's start, so reaching a later column costs more than an earlier
  // one.
  for (int i = 0; p < end; ++i) {
    const std::string_view cell = NextCell(&p, end);
    if (i == column) return std::string(cell);
  }
  return std::string();
}

void ReportListModel::StoreLocked(Row& row, const std::string& bytes) {
  if (row.size > 0 && row.offset + row.size == buffer_.size()) {
    // The row is the buffer's tail (typically a row just appended whose cells
    // are now being set): rewrite it there, leaving nothing dead behind.
    buffer_.truncate(row.offset);
  } else if (bytes.size() <= row.size) {
    // A shorter or equal rewrite reuses the row's place. Example: 10 bytes rewritten as 6 leaves 4
    // dead bytes and sets size to 6.
    std::copy(bytes.begin(), bytes.end(), buffer_.data() + row.offset);
    garbage_ += row.size - bytes.size();
    row.size = static_cast<uint32_t>(bytes.size());
    return;
  } else {
    // A longer row that is not the tail abandons all its old bytes and is written anew at the
    // buffer's end.
    garbage_ += row.size;
  }
  row.offset = buffer_.size();
  row.size = static_cast<uint32_t>(bytes.size());
  buffer_.append(bytes);
  // Both conditions must hold. Example: with 2 MiB dead in a 3 MiB buffer, the buffer is
  // compacted.
  if (garbage_ > kCompactThreshold && garbage_ > buffer_.size() / 2) CompactLocked();
}

void ReportListModel::CompactLocked() {
  platform::ByteBuffer fresh;
  fresh.reserve(buffer_.size() - garbage_);
  // Rows are copied in rows_ order, which packs them end to end and rewrites every offset.
  for (Row& row : rows_) {
    uint64_t offset = fresh.size();
    fresh.append(std::string_view(buffer_.data() + row.offset, row.size));
    row.offset = offset;
  }
  buffer_ = std::move(fresh);
  garbage_ = 0;
}

void ReportListModel::MarkDirtyLocked(int row) {
  // The dirty span is a single range: changing rows 3 and 900 reports rows 3 to 900.
  dirty_first_ = dirty_first_ < 0 ? row : std::min(dirty_first_, row);
  dirty_last_ = std::max(dirty_last_, row);
  ScheduleCommitLocked();
}

void ReportListModel::ScheduleCommitLocked() {
  // A set commit_scheduled_ means a CommitWhenDue is already queued or timed, so no second one is
  // posted. Only the size of the backlog can add the urgent post, and only once per batch.
  if (commit_scheduled_) {
    // A batch that has grown large goes at once: the views' cost of an
    // insert grows with the rows it announces.
    if (!urgent_commit_posted_ && rows_.size() - announced_ >= kCommitBatch) {
      urgent_commit_posted_ = true;
      QMetaObject::invokeMethod(this, [this] { Commit(); }, Qt::QueuedConnection);
    }
    return;
  }
  commit_scheduled_ = true;
  QMetaObject::invokeMethod(this, [this] { CommitWhenDue(); }, Qt::QueuedConnection);
}

void ReportListModel::CommitWhenDue() {
  // A worker that streams rows would otherwise have the views insert,
  // select, scroll and repaint as often as the UI thread can turn round,
  // leaving it little time for anything else.
  const qint64 since = last_commit_.isValid() ? last_commit_.elapsed() : kCommitInterval;
  if (since >= kCommitInterval) {
    Commit();
  } else {
    QTimer::singleShot(static_cast<int>(kCommitInterval - since), this, [this] { Commit(); });
  }
}

int ReportListModel::AppendRow(const std::vector<std::string>& cells, int image) {
  // Encoding happens before the lock is taken, so the lock is held only for the buffer append.
  std::string bytes = RowBytes(cells);
  std::lock_guard<std::mutex> guard(mutex_);
  Row row;
  row.offset = buffer_.size();
  row.size = static_cast<uint32_t>(bytes.size());
  row.image = image;
  buffer_.append(bytes);
  rows_.push_back(row);
  ScheduleCommitLocked();
  // The index is computed under the same lock as the push, so it is exact even with several
  // writers.
  return static_cast<int>(rows_.size()) - 1;
}

ReportRows ReportListModel::CopyRows() const {
  ReportRows copy;
  std::lock_guard<std::mutex> guard(mutex_);
  // The copy skips dead bytes and packs the rows one after another, so the reservation is exact.
  copy.bytes_.reserve(buffer_.size() - garbage_);
  copy.rows_.reserve(rows_.size());
  for (const Row& row : rows_) {
    copy.rows_.emplace_back(copy.bytes_.size(), row.size);
    copy.bytes_.append(buffer_.data() + row.offset, row.size);
  }
  return copy;
}

int ReportListModel::RowCountAll() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return static_cast<int>(rows_.size());
}

std::string ReportListModel::Cell(int row, int column) const {
  std::lock_guard<std::mutex> guard(mutex_);
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return std::string();
  return CellLocked(rows_[row], column);
}

std::vector<std::string> ReportListModel::RowCells(int row, int columns) const {
  std::vector<std::string> cells;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (row >= 0 && row < static_cast<int>(rows_.size())) cells = SplitRow(rows_[row]);
  }
  // The result is padded with "" or cut to exactly `columns` cells; a missing row yields all "".
  cells.resize(columns > 0 ? columns : 0);
  return cells;
}

bool ReportListModel::SetCell(int row, int column, const std::string& text) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= headers_.size()) {
    return false;
  }
  // The whole row is decoded, changed and re-encoded; missing cells up to `column` are filled with
  // "". Checking `column` against headers_ keeps RowBytes from dropping the new text.
  std::vector<std::string> cells = SplitRow(rows_[row]);
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = text;
  StoreLocked(rows_[row], RowBytes(cells));
  MarkDirtyLocked(row);
  return true;
}

int ReportListModel::Image(int row) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].image : -1;
}

bool ReportListModel::SetImage(int row, int image) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  rows_[row].image = image;
  return true;
}

int64_t ReportListModel::ItemData(int row) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].data : 0;
}

bool ReportListModel::SetItemData(int row, int64_t data) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  rows_[row].data = data;
  return true;
}

void ReportListModel::RequestSelect(int row) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Overwriting means only the latest request before a Commit is applied.
  pending_select_ = row;
  ScheduleCommitLocked();
}

void ReportListModel::RequestShow(int row) {
  std::lock_guard<std::mutex> guard(mutex_);
  pending_show_ = row;
  ScheduleCommitLocked();
}

void ReportListModel::Commit() {
  last_commit_.start();
  int total, first, last, select, show;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // The flags are cleared under the lock, so a change made after this point schedules a fresh
    // commit.
    commit_scheduled_ = false;
    urgent_commit_posted_ = false;
    total = static_cast<int>(rows_.size());
    announced_ = rows_.size();
    first = dirty_first_;
    // Dirty rows the views have not yet seen are covered by the insert below. Example: with
    // committed_ 100 and dirty 95..120, dataChanged covers 95..99 and rows 100 onward are
    // inserted.
    last = std::min(dirty_last_, committed_ - 1);
    select = pending_select_;
    show = pending_show_;
    dirty_first_ = dirty_last_ = -1;
    pending_select_ = pending_show_ = kNoRequest;
  }
  if (first >= 0 && first <= last) {
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
  }
  if (total > committed_) {
    // All rows appended since the last commit arrive as one insert. committed_ changes between
    // begin and end so that rowCount agrees with the notification.
    beginInsertRows(QModelIndex(), committed_, total - 1);
    committed_ = total;
    endInsertRows();
  }
  if (select != kNoRequest) emit selectRequested(select);
  if (show != kNoRequest) emit showRequested(show);
}

int ReportListModel::InsertRow(int row) {
  // Commit first, so the pending appends are announced before the row indexes shift.
  Commit();
  if (row < 0 || row > committed_) row = committed_;
  beginInsertRows(QModelIndex(), row, row);
  {
    std::lock_guard<std::mutex> guard(mutex_);
    Row fresh;
    // A size-0 row with nothing stored. StoreLocked's tail case requires size > 0, so the row's
    // first cell write appends fresh bytes.
    fresh.offset = buffer_.size();
    rows_.insert(rows_.begin() + row, fresh);
    ++committed_;
    // announced_ moves with the row count, so the backlog test in ScheduleCommitLocked still
    // counts only unannounced rows.
    ++announced_;
  }
  endInsertRows();
  return row;
}

bool ReportListModel::DeleteRow(int row) {
  Commit();
  if (row < 0 || row >= committed_) return false;
  beginRemoveRows(QModelIndex(), row, row);
  {
    std::lock_guard<std::mutex> guard(mutex_);
    garbage_ += rows_[row].size;
    rows_.erase(rows_.begin() + row);
    --committed_;
    --announced_;
    // Once the last row is gone, every byte in the buffer is dead, so it is emptied outright.
    if (rows_.empty()) {
      buffer_.clear();
      garbage_ = 0;
    }
  }
  endRemoveRows();
  return true;
}

void ReportListModel::Clear() {
  Commit();
  beginResetModel();
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Swapping with an empty vector also frees the capacity, which clear() would keep.
    std::vector<Row>().swap(rows_);
    buffer_.release();
    garbage_ = 0;
    committed_ = 0;
    announced_ = 0;
    dirty_first_ = dirty_last_ = -1;
  }
  endResetModel();
}

void ReportListModel::SortByItemData(const std::function<bool(int64_t, int64_t)>& less) {
  Commit();
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Example with less as `<` and data [5,1,3]: order becomes [1,2,0] and new_position becomes
  // [2,0,1].
  std::vector<int> new_position;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    const int n = committed_;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return less(rows_[a].data, rows_[b].data); });
    // Starting from a full copy keeps any rows beyond committed_, appended after the Commit above,
    // at the end in their places.
    std::vector<Row> sorted(rows_.begin(), rows_.end());
    new_position.resize(n);
    for (int i = 0; i < n; ++i) {
      sorted[i] = rows_[order[i]];
      new_position[order[i]] = i;
    }
    rows_.swap(sorted);
  }
  const QModelIndexList old_indexes = persistentIndexList();
  QModelIndexList new_indexes;
  new_indexes.reserve(old_indexes.size());
  for (const QModelIndex& old : old_indexes) {
    // Each persistent index moves to its row's new place, which keeps the selection and the
    // current row on their rows.
    new_indexes.append(old.row() < static_cast<int>(new_position.size())
                           ? index(new_position[old.row()], old.column())
                           : old);
  }
  changePersistentIndexList(old_indexes, new_indexes);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
  // Views see only the rows that Commit has announced, never the rows still pending.
  return parent.isValid() ? 0 : committed_;
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
  // The tooltip shows the same text as the cell.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
  if (!index.isValid() || index.row() >= committed_) return QVariant();
  return DisplayText(Cell(index.row(), index.column()));
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
  return section >= 0 && section < headers_.size() ? QVariant(headers_[section]) : QVariant();
}

}  // namespace widgets
