/*
 * Fills a panel with a horizontal row: a 32×32 reload icon taken from the panel's style, then the
 * waiting text. Both get the given GBK-converted object names, so later code can find them by
 * name.
 */
#include "ui/main_window/progress_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "platform/qt_text.h"

QLabel* AddWaitingPictureAndText(QWidget* panel, const std::string& picture_name, const std::string& label_name) {
  auto* layout = new QHBoxLayout(panel);
  auto* picture = new QLabel(panel);
  picture->setObjectName(platform::FromGbk(picture_name));
  picture->setPixmap(panel->style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
  layout->addWidget(picture);
  auto* label = new QLabel(QStringLiteral(u"正在生成,请稍等1-15分钟,你可以最小化窗口......"), panel);
  label->setObjectName(platform::FromGbk(label_name));
  // Stretch 1 gives the label all width the icon leaves.
  layout->addWidget(label, 1);
  return label;
}
