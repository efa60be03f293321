// Interim windows of other parts of the program (see pending_handlers.h):
// each holds only the controls that the main window fills, under their real
// names, so that the main window's commands show their effect.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/pending_handlers.h"
#include "ui/widget_factory.h"

namespace {

QWidget* DateRow(const QStringList& combo_names) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const QStringList units = {QStringLiteral(u"年"), QStringLiteral(u"月"), QStringLiteral(u"日"),
                             QStringLiteral(u"时"), QStringLiteral(u"分")};
  for (int i = 0; i < combo_names.size(); ++i) {
    layout->addWidget(NamedCombo(combo_names[i]));
    layout->addWidget(new QLabel(units[i]));
  }
  layout->addStretch();
  return row;
}

}  // namespace

QWidget* LoadNameScoreWindow() {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setObjectName(QStringLiteral("NameScoreWindow"));
  window->setWindowTitle(QStringLiteral(u"姓名评分"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(846, 478);
  auto* layout = new QVBoxLayout(window);
  auto* surname = new QLineEdit;
  surname->setObjectName(QStringLiteral(u"编辑框_评分姓氏"));
  auto* given = new QLineEdit;
  given->setObjectName(QStringLiteral(u"编辑框_评分名字"));
  layout->addWidget(surname);
  layout->addWidget(given);
  layout->addWidget(DateRow({QStringLiteral(u"组合框_评分年份"), QStringLiteral(u"组合框_评分月份"),
                             QStringLiteral(u"组合框_评分日子"), QStringLiteral(u"组合框_评分时间"),
                             QStringLiteral(u"组合框_评分分钟")}));
  layout->addStretch();
  window->show();
  return window;
}
