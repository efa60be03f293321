// The flow layout: items keep their size hints, go left to right and start a
// new line where the next one would pass the right edge; the height for a
// width is that of the lines it makes.
#include <gtest/gtest.h>

#include <QWidget>

#include "widgets/flow_layout.h"

namespace {

class FixedHint : public QWidget {
 public:
  FixedHint(int width, int height) : hint_(width, height) {}
  QSize sizeHint() const override { return hint_; }

 private:
  QSize hint_;
};

TEST(FlowLayoutTest, WrapsWhereTheWidthRunsOut) {
  struct Case {
    int width;
    std::vector<QPoint> places;  // of the three items
    int height;
  } cases[] = {
      {300, {{0, 0}, {110, 5}, {220, 0}}, 30},    // one line, the low item centred on it
      {200, {{0, 0}, {0, 45}, {110, 40}}, 70},    // the second and third go on below
      {90, {{0, 0}, {0, 40}, {0, 70}}, 100},      // narrower than an item: one a line
      {219, {{0, 0}, {110, 5}, {0, 40}}, 70},     // one pixel short of the third's room
  };
  for (const Case& c : cases) {
    QWidget row;
    auto* layout = new widgets::FlowLayout(&row, 10);
    layout->setContentsMargins(0, 0, 0, 0);
    FixedHint* items[] = {new FixedHint(100, 30), new FixedHint(100, 20), new FixedHint(80, 30)};
    for (FixedHint* item : items) layout->addWidget(item);
    EXPECT_EQ(layout->heightForWidth(c.width), c.height) << c.width;
    layout->setGeometry(QRect(0, 0, c.width, c.height));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(items[i]->pos(), c.places[i]) << c.width << " item " << i;
      EXPECT_EQ(items[i]->size(), items[i]->sizeHint()) << c.width << " item " << i;
    }
  }
  QWidget row;
  auto* layout = new widgets::FlowLayout(&row, 10);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new FixedHint(100, 30));
  layout->addWidget(new FixedHint(120, 20));
  EXPECT_EQ(layout->sizeHint(), QSize(230, 30));     // all on one line
  EXPECT_EQ(layout->minimumSize(), QSize(120, 30));  // the widest item
}

}  // namespace
