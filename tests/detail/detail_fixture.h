// The started main window with its name database loaded, print dialogs
// replaced by a recorder, and helpers to read the page files and the page
// windows' controls.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QToolBar>

#include <string>
#include <vector>

#include "widgets/browser_view.h"
#include "platform/qt_text.h"
#include "support/main_window_fixture.h"
#include "ui/details/page_print.h"

class DetailTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetPrintHookForTesting([this](widgets::BrowserView* browser) { printed_.push_back(browser); });
  }

  void TearDown() override {
    SetPrintHookForTesting(nullptr);
    MainWindowTest::TearDown();
  }

  // Starts the main window and waits until its name database is loaded.
  void Start() {
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    recorder_.Clear();
  }

  std::string ReadData(const std::string& file) const {
    std::ifstream in(DataPath(file), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool DataExists(const std::string& file) const { return std::filesystem::exists(DataPath(file)); }

  // A page placeholder is a name in curly brackets that starts with a
  // Chinese character ({汉字}, {天格}); style sheets hold ASCII brackets only.
  static bool HasPlaceholder(const std::string& page) {
    for (size_t at = page.find('{'); at != std::string::npos; at = page.find('{', at + 1)) {
      if (at + 1 < page.size() && static_cast<unsigned char>(page[at + 1]) >= 0x80) return true;
    }
    return false;
  }

  // A double click on the selected row of `list`, as the list reports it.
  static void DoubleClick(const std::string& window, const std::string& list) {
    widgets::ReportListView* view = widgets::FindList(platform::FromGbk(window), platform::FromGbk(list));
    ASSERT_NE(view, nullptr) << list;
    emit view->rowDoubleClicked(view->SelectedRow());
  }

  static void ClickToolbar(const char* window, int button) {
    auto* bar = widgets::FindControlAs<QToolBar>(QString::fromLatin1(window), QStringLiteral(u"工具条1"));
    ASSERT_NE(bar, nullptr);
    bar->actions().at(button)->trigger();
  }

  static widgets::BrowserView* Browser(const char* window, int number) {
    return widgets::FindControlAs<widgets::BrowserView>(QString::fromLatin1(window),
                                                          QStringLiteral(u"网页浏览框") + QString::number(number));
  }

  // Runs the deferred deletes of closed windows.
  static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::vector<widgets::BrowserView*> printed_;
};
