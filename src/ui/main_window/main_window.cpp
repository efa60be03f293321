#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/main_window_controls.h"
#include "widgets/part_status_bar.h"
#include "platform/qt_text.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/progress_panel.h"
#include "ui/main_window/startup_exit.h"

using namespace main_controls;

MainWindow::MainWindow() {
  setObjectName(platform::FromGbk(kMainWindow));
  setWindowTitle(QString());
  resize(883, 580);

  BuildMenus();
  BuildToolbar();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* tabs = new QTabWidget(central);
  tabs->setObjectName(platform::FromGbk(kMainTabs));
  tabs->tabBar()->hide();  // the program switches the pages itself
  // The tab control passes its focus to its tab bar; Qt drops focus given to
  // the hidden bar, so Tab would stay where it was. Without focus of its own
  // the bar is passed over and Tab goes on through the page shown.
  tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
  tabs->addTab(BuildModePage(), QStringLiteral(u"模式选择"));
  tabs->addTab(BuildHighScorePage(), QStringLiteral(u"高分模式"));
  tabs->addTab(BuildPoemPage(), QStringLiteral(u"诗词起名"));
  tabs->addTab(BuildCombinationPage(), QStringLiteral(u"组合起名"));
  tabs->addTab(BuildNicknamePage(), QStringLiteral(u"起小名"));
  tabs->addTab(BuildEnglishPage(), QStringLiteral(u"起英文名"));
  tabs->addTab(new QWidget, QStringLiteral(u"生辰八字"));
  tabs->addTab(new QWidget, QStringLiteral(u"姓名评分"));
  tabs->addTab(new QWidget, QStringLiteral(u"起名记录"));
  tabs->addTab(BuildSuperAuspiciousPage(), QStringLiteral(u"超吉模式"));
  tabs->addTab(BuildClassicPage(), QStringLiteral(u"经典模式"));
  for (int page = 6; page <= 8; ++page) tabs->setTabVisible(page, false);
  connect(tabs, &QTabWidget::currentChanged, [] { OnMainTabEvent(); });
  layout->addWidget(tabs);
  setCentralWidget(central);

  progress_panel_ = BuildProgressPanel(central);

  status_bar_ = new widgets::PartStatusBar(1, this);
  status_bar_->setObjectName(platform::FromGbk(kStatusBar));
  setStatusBar(status_bar_);

  // Controls without a view of their own.
  auto* menu_styler = new QObject(this);
  menu_styler->setObjectName(platform::FromGbk(kMenuStyler));
  auto* player = new QObject(this);
  player->setObjectName(platform::FromGbk(kMediaPlayer));
}

QWidget* MainWindow::BuildProgressPanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(platform::FromGbk(kProgressShape));
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  // Fixed, so that the run's progress texts change only the panel: a panel
  // that could grow would have every new text lay out the whole window again.
  panel->setFixedSize(616, 52);
  QLabel* label = AddWaitingPictureAndText(panel, kProgressPicture, kStatusLabel);
  // The label keeps the place the layout gives it, so that a new progress
  // text only repaints it instead of laying the panel out again.
  panel->layout()->activate();
  label->setFixedSize(label->size());
  panel->hide();
  return panel;
}

void MainWindow::CenterProgressPanel() {
  if (progress_panel_ == nullptr) return;
  QWidget* area = progress_panel_->parentWidget();
  progress_panel_->move((area->width() - progress_panel_->width()) / 2,
                        (area->height() - progress_panel_->height()) / 2);
  progress_panel_->raise();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  OnMainWindowDestroying();
  // Closed while a box was open: the window stays until the exit has run.
  if (ExitStepsPending()) {
    event->ignore();
  } else {
    event->accept();
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  CenterProgressPanel();
}
