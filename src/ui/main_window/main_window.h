// The main window TalvoRarUzuMain: the mode page and one result page per mode
// in the tab control 高级选择夹1 (the program switches pages itself), the
// toolbar 工具条1, the menus, the status bar 状态条1 and the progress panel
// 外形框_运行过程显示 over the middle of the window. Every control carries its
// name as objectName; handlers reach the controls by name.
#pragma once

#include <QIcon>
#include <QMainWindow>

class QMenu;

namespace widgets {
class PartStatusBar;
}

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();

  // The hidden pop-up menu 记录列表菜单 of the result lists.
  QMenu* ListMenu() const { return list_menu_; }

 protected:
  // Closing the window runs the exit sequence, which ends the program.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  QWidget* BuildModePage();
  QWidget* BuildHighScorePage();
  QWidget* BuildPoemPage();
  QWidget* BuildCombinationPage();
  QWidget* BuildNicknamePage();
  QWidget* BuildEnglishPage();
  QWidget* BuildSuperAuspiciousPage();
  QWidget* BuildClassicPage();
  QWidget* BuildProgressPanel(QWidget* parent);
  void CenterProgressPanel();

  QMenu* list_menu_ = nullptr;
  QWidget* progress_panel_ = nullptr;
  widgets::PartStatusBar* status_bar_ = nullptr;
};
