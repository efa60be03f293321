/*
 * Builds a status bar of parts, each a box holding an icon label and a text label. Setters and
 * getters go through parts_ by index.
 */
#include "platform/qt/part_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace platform {

PartStatusBar::PartStatusBar(int parts, QWidget* parent) : QStatusBar(parent) {
  for (int i = 0; i < parts; ++i) {
    // The box and its labels get parents, so Qt deletes them with the status bar.
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    Part part{new QLabel(box), new QLabel(box)};
    // The icon stays hidden until SetPartIcon is given a non-null icon, so a part without one
    // shows only text.
    part.icon->hide();
    layout->addWidget(part.icon);
    layout->addWidget(part.text, 1);
    // Only the first part has stretch 1, so it takes the spare width.
    addWidget(box, i == 0 ? 1 : 0);
    parts_.push_back(part);
  }
}

void PartStatusBar::SetPartText(int part, const QString& text) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return;
  parts_[part].text->setText(text);
}

QString PartStatusBar::PartText(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return QString();
  return parts_[part].text->text();
}

void PartStatusBar::SetPartIcon(int part, const QIcon& icon) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return;
  QLabel* label = parts_[part].icon;
  if (icon.isNull()) {
    label->hide();
    return;
  }
  // Always drawn at 16 by 16 pixels, whatever sizes the icon holds.
  label->setPixmap(icon.pixmap(16, 16));
  label->show();
}

}  // namespace platform
