// A layout that places its items left to right in their order and starts a
// new line when the next item would pass the right edge, so a row of inputs
// wraps on a narrow window instead of widening it. Each item keeps its size
// hint; lines are as high as their highest item.
#pragma once

#include <QLayout>
#include <QList>

namespace widgets {

class FlowLayout : public QLayout {
 public:
  // `spacing` pixels between items and between lines.
  explicit FlowLayout(QWidget* parent = nullptr, int spacing = 6);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  // The height the wrapped lines take at `width`.
  int heightForWidth(int width) const override;
  // The widest item: the layout wraps down to one item a line.
  QSize minimumSize() const override;
  // Every item on one line.
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the items out in `rect` (only measures when `apply` is false) and
  // returns the height used.
  int Arrange(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
  int spacing_;
};

}  // namespace widgets
