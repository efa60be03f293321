/*
 * A status bar of a fixed count of parts. The constructor builds one box per part, each with an
 * icon label hidden until an icon is set and a StatusPartText that paints its own cut text; the
 * setters reach a part by its index into parts_ and ignore indices outside it.
 */
#include "widgets/part_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace widgets {

// The text of a part: one line, cut with an ellipsis where the part is too
// narrow. Its size hint is that of an empty line, whatever the text.
class StatusPartText : public QWidget {
 public:
  explicit StatusPartText(QWidget* parent) : QWidget(parent) {
    // Ignored width: the part takes the width the layout gives it, and its text never asks for
    // more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }

  void SetText(const QString& text) {
    // An unchanged text causes no repaint, so setting the same status again costs nothing.
    if (text == text_) return;
    text_ = text;
    update();
  }
  const QString& Text() const { return text_; }

  // Width 0 and one line high whatever the text, so a new text never changes the bar's layout.
  QSize sizeHint() const override { return QSize(0, fontMetrics().height()); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Cut to the width at each paint, so a resize shows more or less of the same text.
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, contentsRect().width());
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shown,
                          foregroundRole());
  }

 private:
  QString text_;
};

PartStatusBar::PartStatusBar(int parts, QWidget* parent) : QStatusBar(parent) {
  for (int i = 0; i < parts; ++i) {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    Part part{new QLabel(box), new StatusPartText(box)};
    part.icon->hide();
    layout->addWidget(part.icon);
    layout->addWidget(part.text, 1);
    // Only the first box has stretch 1, so it alone takes the spare width; the others stay at
    // their hints.
    addWidget(box, i == 0 ? 1 : 0);
    parts_.push_back(part);
  }
}

void PartStatusBar::SetPartText(int part, const QString& text) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return;
  parts_[part].text->SetText(text);
}

QString PartStatusBar::PartText(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return QString();
  return parts_[part].text->Text();
}

void PartStatusBar::SetPartIcon(int part, const QIcon& icon) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return;
  QLabel* label = parts_[part].icon;
  if (icon.isNull()) {
    label->hide();
    return;
  }
  // Drawn at 16 by 16 pixels whatever sizes the icon holds.
  label->setPixmap(icon.pixmap(16, 16));
  label->show();
}

}  // namespace widgets
