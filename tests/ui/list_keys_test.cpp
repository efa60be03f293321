// Every list of the program under the keyboard: the list is one Tab stop
// (Tab and Shift+Tab leave it, the arrow keys move between its rows), and
// Return on a row does what a double click on that row does.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/name_score_window_controls.h"
#include "platform/media_player.h"
#include "platform/qt_text.h"
#include "support/deadline.h"
#include "support/local_http_server.h"
#include "support/main_window_fixture.h"
#include "ui/generation/generation_controls.h"
#include "ui/main_window/main_window_commands.h"
#include "widgets/browser_view.h"

namespace {

using namespace main_controls;
using candidate_controls::kCandidateList;
using candidate_controls::kCandidateWindow;
using name_score_controls::kNameScoreWindow;
using name_score_controls::kScoreList;

// A second poet with two poems, so that choosing a row changes what the poem
// list and the poem page show.
NameDataContent WithTwoPoets() {
  NameDataContent content;
  content.rows["MK_Poet"] = {{{"Id", 2}, {"Poet", "杜甫"}, {"PoemCount", "2"}, {"OrderId", 2}}};
  content.rows["MK_全唐诗"] = {
      {{"Id", 2}, {"标题", "春望"}, {"作者", "杜甫"}, {"内容", "国破山河在，城春草木深。"}, {"首字母", "国城"}, {"内容长度", 24}},
      {{"Id", 3}, {"标题", "月夜"}, {"作者", "杜甫"}, {"内容", "今夜鄜州月，闺中只独看。"}, {"首字母", "今闺"}, {"内容长度", 24}}};
  return content;
}

// What the poem page shows until a poem is chosen: no page.
const QString kNoPage = QStringLiteral("about:blank");

std::string Text(const QString& text) { return platform::ToGbk(text); }
// GBK text as UTF-8, for the test's messages.
std::string Readable(const std::string& gbk) { return platform::FromGbk(gbk).toStdString(); }

// A double click on `row` as the window system delivers it: press, release,
// the double click, release.
void DoubleClickRow(widgets::ReportListView* list, int row) {
  QWidget* area = list->viewport();
  const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
  QTest::mousePress(area, Qt::LeftButton, {}, at);
  QTest::mouseRelease(area, Qt::LeftButton, {}, at);
  QTest::mouseDClick(area, Qt::LeftButton, {}, at);
  QTest::mouseRelease(area, Qt::LeftButton, {}, at);
}

class ListKeysTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(WriteNameData(WithTwoPoets()));
    platform::SetMediaPlayerHookForTesting([this](const std::string& address) { played_.push_back(address); });
    ASSERT_TRUE(dictionary_.Listening());
    dictionary_.SetPage("<a href=\"#\" url=\"http://127.0.0.1:9/say.mp3\">");
    setenv("NAMESMITH_DICT_URL", dictionary_.Address().constData(), 1);
    // An exit of an earlier test in this process left the application's quit
    // flag set, which would end the dictionary request's loop at once; a turn
    // of the main loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }

  void TearDown() override {
    unsetenv("NAMESMITH_DICT_URL");
    platform::SetMediaPlayerHookForTesting(nullptr);
    MainWindowTest::TearDown();
  }

  // Forgets what earlier actions left to see, so that Effect() shows only
  // what comes after.
  void Forget() {
    if (QWidget* detail = Window("NameDetailWindow")) {
      detail->hide();
      detail->setWindowTitle(QString());
    }
    recorder_.Clear();
    played_.clear();
    requests_seen_ = dictionary_.RequestLines().size();
    candidates_seen_ = forms::ListRowCount(kCandidateWindow, kCandidateList);
    if (auto* poem = widgets::FindControlAs<widgets::BrowserView>(platform::FromGbk(kMainWindow),
                                                                      platform::FromGbk(kPoemView))) {
      poem->Navigate(kNoPage);
    }
  }

  // What the program did since Forget(): windows opened, boxes shown,
  // candidates added, dictionary asked, sound played, poem page shown.
  std::string Effect() const {
    std::string effect;
    QWidget* detail = Window("NameDetailWindow");
    if (detail != nullptr && detail->isVisible()) effect += "[detail " + Text(detail->windowTitle()) + "]";
    for (const std::string& box : recorder_.Texts()) effect += "[box " + box + "]";
    for (int row = candidates_seen_; row < forms::ListRowCount(kCandidateWindow, kCandidateList); ++row) {
      effect += "[candidate " + forms::ListGetCell(kCandidateWindow, kCandidateList, row, 1) + "]";
    }
    for (qsizetype i = requests_seen_; i < dictionary_.RequestLines().size(); ++i) {
      effect += "[asked " + Text(dictionary_.RequestLines()[i]) + "]";
    }
    for (const std::string& address : played_) effect += "[played " + address + "]";
    auto* poem = widgets::FindControlAs<widgets::BrowserView>(platform::FromGbk(kMainWindow),
                                                                platform::FromGbk(kPoemView));
    if (poem != nullptr && poem->Address() != kNoPage) {
      const int row = forms::ListSelectedRow(kMainWindow, kPoemTitles);
      effect += "[poem " + (row < 0 ? std::string() : forms::ListGetCell(kMainWindow, kPoemTitles, row, 1)) + "]";
    }
    return effect;
  }

  static widgets::ReportListView* List(const std::string& window, const std::string& list) {
    return widgets::FindList(platform::FromGbk(window), platform::FromGbk(list));
  }

  LocalHttpServer dictionary_;
  std::vector<std::string> played_;
  qsizetype requests_seen_ = 0;
  int candidates_seen_ = 0;
};

TEST_F(ListKeysTest, EveryListIsOneTabStopMovedInByArrowsAndOpenedByReturn) {
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  QWidget* main = Window(kMainWindow.c_str());
  ASSERT_NE(main, nullptr);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main, kHangDeadlineMs));
  forms::SetText(kMainWindow, kSurnameBox, "张");
  // The program's own fillings: the poets (and the first poet's poems), the
  // open name-score window. The candidate window is shown last, modal.
  forms::SetChecked(kMainWindow, kPoemRadio, true);
  OnStartNamingClicked();
  OnToolbarCommand(4);  // 姓名评分

  const std::vector<std::string> name_row = {"", "", "10", "12", "火土", "1,2,3,4,5", "木火土", "88"};
  const struct {
    std::string window, list;
    int page;  // of the main window's tab control; -1: another window
    std::vector<std::string> rows;  // column 1 of the rows a test puts in; none: the program's own
    std::string on_row_1;  // Effect() of Return or a double click on row 1
  } cases[] = {
      {kMainWindow, kHighScoreList, kHighScorePage, {"张三", "张明"}, "[detail 张明姓名详细解释]"},
      {kMainWindow, kSuperList, kSuperAuspiciousPage, {"张三", "张明"}, "[detail 张明姓名详细解释]"},
      // Its stop button is enabled from the start: the double click asks to stop first.
      {kMainWindow, kCombinationList, kCombinationPage, {"张三", "张明"}, "[box 请先停止当前起名操作]"},
      {kMainWindow, kPoemList, kPoemPage, {"张三", "张明"}, "[detail 张明姓名详细解释][candidate 张\r\n明]"},
      {kMainWindow, kNicknameList, kNicknamePage, {"张三", "张明"}, "[detail 张明姓名详细解释][candidate 张\r\n明]"},
      {kMainWindow, kEnglishList, kEnglishPage, {"Adam", "Mary"},
       "[asked GET /s?wd=Mary HTTP/1.1][played http://127.0.0.1:9/say.mp3]"},
      // A click on a poet lists the poet's poems and shows the first; a
      // click on a poem shows it.
      {kMainWindow, kPoetList, kPoemPage, {}, "[poem 春望]"},
      {kMainWindow, kPoemTitles, kPoemPage, {}, "[poem 月夜]"},
      {kNameScoreWindow, kScoreList, -1, {"张\r\n三", "张\r\n明"}, "[detail 张\r\n明姓名详细解释]"},
      {kCandidateWindow, kCandidateList, -1, {"张\r\n三", "张\r\n明"}, "[detail 张\r\n明姓名详细解释]"},
  };
  auto* tabs = widgets::FindControlAs<QTabWidget>(main->objectName(), platform::FromGbk(kMainTabs));
  ASSERT_NE(tabs, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(Readable(c.list));
    forms::ListClear(kCandidateWindow, kCandidateList);  // a name viewed before is no candidate yet
    if (c.window == kCandidateWindow) OnToolbarCommand(6);  // 备选名字
    if (c.page >= 0) tabs->setCurrentIndex(c.page);
    if (c.page == kPoemPage) {
      auto* poem_tabs = widgets::FindControlAs<QTabWidget>(main->objectName(), platform::FromGbk(kPoemTabs));
      ASSERT_NE(poem_tabs, nullptr);
      poem_tabs->setCurrentIndex(c.list == kPoemList ? kPoemNamesPage : 0);
    }
    if (c.list == kPoemTitles) forms::ListSelectRow(kMainWindow, kPoetList, 1);  // 杜甫
    QCoreApplication::processEvents();
    widgets::ReportListView* list = List(c.window, c.list);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    QWidget* window = list->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangDeadlineMs));
    if (!c.rows.empty()) {
      forms::ListClear(c.window, c.list);
      for (size_t i = 0; i < c.rows.size(); ++i) {
        std::vector<std::string> cells = name_row;
        cells[0] = std::to_string(i + 1);
        cells[1] = c.rows[i];
        forms::ListAppendRow(c.window, c.list, cells, false);
      }
    }
    list->Model()->Commit();
    ASSERT_GE(list->Model()->rowCount(), 2);
    list->SelectRow(0);

    // Tab and Shift+Tab leave the list from a cell inside it.
    for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
      list->setFocus(Qt::TabFocusReason);
      list->setCurrentIndex(list->model()->index(0, 1));
      QTest::keyClick(list, Qt::Key_Tab, direction);
      EXPECT_NE(QApplication::focusWidget(), list) << (direction == Qt::NoModifier ? "Tab" : "Shift+Tab");
    }

    // The arrow keys move the selection; Return opens the row they reached.
    list->setFocus(Qt::TabFocusReason);
    list->SelectRow(0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedRow(), 1);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->SelectedRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCoreApplication::processEvents();
    if (c.list == kPoetList) forms::ListSelectRow(kMainWindow, kPoemTitles, 1);  // the poet's other poem
    QCoreApplication::processEvents();
    Forget();
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Readable(Effect()), Readable(c.on_row_1)) << "Return";

    // A double click on the same row, from the same start, does the same.
    // The candidates the Return added go first, so that it can add them again.
    while (forms::ListRowCount(kCandidateWindow, kCandidateList) > candidates_seen_) {
      forms::ListDeleteRow(kCandidateWindow, kCandidateList, candidates_seen_);
    }
    list->SelectRow(1);
    QCoreApplication::processEvents();
    if (c.list == kPoetList) forms::ListSelectRow(kMainWindow, kPoemTitles, 1);
    QCoreApplication::processEvents();
    Forget();
    DoubleClickRow(list, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Readable(Effect()), Readable(c.on_row_1)) << "double click";
  }
}

}  // namespace
