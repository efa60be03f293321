/*
 * Wraps items into lines. setGeometry and heightForWidth both go through Arrange, which walks the
 * items once in order and either places them or only measures. The layout owns every item given to
 * addItem and deletes the ones still held when it is destroyed.
 */
#include "widgets/flow_layout.h"

#include <QWidget>

namespace widgets {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

// QList::value gives null for an index out of range, as QLayout::itemAt is expected to.
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

// Only the width of this rect matters: Arrange measures from its top, and its height is never
// read.
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  QSize size;
  // Each hint grows the size in both directions on its own: hints of 80x20 and 50x30 give 80x30.
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->sizeHint());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // Spacing goes only between shown items: hints 40 and 60 wide with spacing 6 give 106.
    width += (width > 0 ? spacing_ : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x(), y = area.y(), line_height = 0;
  // The items of the current line, centred on the line's height once it ends.
  QList<QLayoutItem*> line;
  auto end_line = [&] {
    if (apply) {
      for (QLayoutItem* item : line) {
        const QSize size = item->sizeHint();
        // The x placed in the loop is kept; only y is moved to centre the item: a 20-high item on
        // a 30-high line goes 5 below the line's top.
        item->setGeometry(QRect(QPoint(item->geometry().x(), y + (line_height - size.height()) / 2), size));
      }
    }
    line.clear();
  };
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    // area.right() is the last pixel inside, hence the +1. A line's first item always stays on it,
    // even when wider than the area, so no line is empty.
    if (!line.isEmpty() && x + size.width() > area.right() + 1) {
      end_line();
      x = area.x();
      y += line_height + spacing_;
      line_height = 0;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), size));
    line.append(item);
    x += size.width() + spacing_;
    line_height = std::max(line_height, size.height());
  }
  end_line();
  const QMargins margins = contentsMargins();
  // Measured from the rect's top: y already includes the top margin, so only the bottom one is
  // added.
  return y + line_height - rect.y() + margins.bottom();
}

}  // namespace widgets
