/*
 * Tests the forms layer that the Qt backend puts under `forms::` calls, which name a window and a
 * control by their object names as UTF-8 strings. The fixture builds a fresh window with one
 * control of each kind for every test, so no state carries from one test to the next. Most tests
 * drive the report list: appending, reading, sorting and snapshotting rows, keeping every byte of
 * a cell, and reusing its store. Others check the enable hold, double clicks in the list, and
 * calls from a worker thread, which must reach the UI thread in the order they were made.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>
#include <thread>

#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "widgets/enable_hold.h"
#include "widgets/part_status_bar.h"
#include "widgets/qt_forms_backend.h"
#include "widgets/report_list_view.h"
#include "platform/worker_thread.h"

namespace {

// These must match the object names given in SetUp, because every `forms::` call finds its window
// and control by these strings.
const std::string kWindow = "测试窗口";
const std::string kList = "超级列表框_测试";

// A window with one control of each kind the layer handles.
class FormsBackendTest : public ::testing::Test {
 protected:
  // The backend is installed before anything else, so every `forms::` call in a test reaches these
  // Qt widgets. The window is shown so that visibility and mouse clicks act as they would in a
  // running program.
  void SetUp() override {
    widgets::InstallQtFormsBackend();
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral(u"测试窗口"));
    auto* layout = new QVBoxLayout(window_.get());
    // Names the widget, lays it out and returns it, so that callers can cast the result back to
    // its own type and go on setting it up.
    auto add = [&](QWidget* widget, const QString& name) {
      widget->setObjectName(name);
      layout->addWidget(widget);
      return widget;
    };
    add(new QLineEdit, QStringLiteral(u"编辑框_姓氏"));
    add(new QPlainTextEdit, QStringLiteral(u"编辑框_多行"));
    auto* combo = static_cast<QComboBox*>(add(new QComboBox, QStringLiteral(u"组合框_性别")));
    combo->addItems({QStringLiteral(u"男"), QStringLiteral(u"女")});
    add(new QRadioButton(QStringLiteral(u"甲")), QStringLiteral(u"单选框_甲"));
    add(new QRadioButton(QStringLiteral(u"乙")), QStringLiteral(u"单选框_乙"));
    add(new QLabel, QStringLiteral(u"透明标签_状态"));
    auto* tabs = static_cast<QTabWidget*>(add(new QTabWidget, QStringLiteral(u"高级选择夹1")));
    tabs->addTab(new QWidget, QStringLiteral(u"一"));
    auto* page = new QWidget;
    // This edit sits on the second page, which is not the current tab. Qt hides it through its
    // parent, yet the visibility check below still expects it to read as visible.
    auto* hidden_page_button = new QLineEdit(page);
    hidden_page_button->setObjectName(QStringLiteral(u"编辑框_第二页"));
    tabs->addTab(page, QStringLiteral(u"二"));
    // The separator takes an action slot, so the two buttons are `actions()[0]` and
    // `actions()[2]`. Disabling button 0 must leave the one after the separator enabled.
    auto* toolbar = static_cast<QToolBar*>(add(new QToolBar, QStringLiteral(u"工具条1")));
    toolbar->addAction(QStringLiteral(u"模式选择"));
    toolbar->addSeparator();
    toolbar->addAction(QStringLiteral(u"生辰八字"));
    add(new widgets::PartStatusBar(1), QStringLiteral(u"状态条1"));
    // Three columns, so a fourth cell in an appended row is dropped, and reading column 3 gives an
    // empty string.
    view_ = new widgets::ReportListView({{QStringLiteral(u"编号"), 60}, {QStringLiteral(u"姓名"), 80},
                                          {QStringLiteral(u"评分"), 60}});
    add(view_, QStringLiteral(u"超级列表框_测试"));
    window_->show();
  }

  // The window owns every control through Qt parenting; `view_` only points into it and is never
  // deleted on its own.
  std::unique_ptr<QWidget> window_;
  widgets::ReportListView* view_ = nullptr;
};

TEST_F(FormsBackendTest, ReadsAndWritesControlsByName) {
  forms::SetText(kWindow, "编辑框_姓氏", "欧阳");
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_姓氏"), "欧阳");
  forms::SetText(kWindow, "编辑框_多行", "一\r\n二");
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_多行"), "一\r\n二");
  forms::SetCurrentIndex(kWindow, "组合框_性别", 1);
  EXPECT_EQ(forms::GetText(kWindow, "组合框_性别"), "女");
  EXPECT_EQ(forms::GetCurrentIndex(kWindow, "组合框_性别"), 1);

  // Radio buttons with the same parent are exclusive, so checking 乙 unchecks 甲.
  forms::SetChecked(kWindow, "单选框_甲", true);
  forms::SetChecked(kWindow, "单选框_乙", true);
  EXPECT_FALSE(forms::IsChecked(kWindow, "单选框_甲"));
  forms::SetChecked(kWindow, "单选框_乙", false);  // the program may uncheck a radio button
  EXPECT_FALSE(forms::IsChecked(kWindow, "单选框_乙"));

  // Visibility and enabling are the control's own flags, not its parents'.
  EXPECT_TRUE(forms::IsVisible(kWindow, "编辑框_第二页"));
  forms::SetVisible(kWindow, "透明标签_状态", false);
  EXPECT_FALSE(forms::IsVisible(kWindow, "透明标签_状态"));
  forms::SetEnabled(kWindow, "编辑框_姓氏", false);
  EXPECT_FALSE(forms::IsEnabled(kWindow, "编辑框_姓氏"));

  forms::SetCurrentIndex(kWindow, "高级选择夹1", 1);
  EXPECT_EQ(forms::GetCurrentIndex(kWindow, "高级选择夹1"), 1);
  forms::SetStatusText(kWindow, "状态条1", 0, "进度");
  EXPECT_EQ(forms::GetText(kWindow, "状态条1"), "进度");
  forms::SetToolbarButtonEnabled(kWindow, "工具条1", 0, false);
  EXPECT_FALSE(window_->findChild<QToolBar*>()->actions()[0]->isEnabled());
  EXPECT_TRUE(window_->findChild<QToolBar*>()->actions()[2]->isEnabled());
  // An empty control name stands for the window itself, and setting its text sets the title.
  forms::SetText(kWindow, "", "标题");
  EXPECT_EQ(window_->windowTitle(), QStringLiteral(u"标题"));

  // Unknown names do nothing and read as empty.
  EXPECT_EQ(forms::GetText(kWindow, "没有"), "");
  EXPECT_EQ(forms::GetText("没有窗口", "编辑框_姓氏"), "");
  EXPECT_EQ(forms::ListRowCount(kWindow, "没有"), 0);
  EXPECT_EQ(forms::ListSelectedRow(kWindow, "没有"), -1);
}

TEST_F(FormsBackendTest, ListAppendSetSelectAndSort) {
  EXPECT_EQ(forms::ListAppendRow(kWindow, kList, {"1", "张三", "90"}, false), 0);
  EXPECT_EQ(forms::ListAppendRow(kWindow, kList, {"2", "李四"}, false), 1);
  EXPECT_EQ(forms::ListAppendRow(kWindow, kList, {"3", "王五", "95", "extra"}, true), 2);
  EXPECT_EQ(forms::ListRowCount(kWindow, kList), 3);
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 1, 2), "");
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 2, 3), "");  // beyond the columns: not stored
  // A whole row in one access reads as its cells do, one by one.
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 2, 4), (forms::Cells{"3", "王五", "95", ""}));
  // A row read asks for a given number of cells and pads any the row lacks with empty strings. Row
  // 3 does not exist, so it reads as two empty cells.
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 1, 2), (forms::Cells{"2", "李四"}));
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 3, 2), (forms::Cells{"", ""}));
  EXPECT_EQ(forms::ListSelectedRow(kWindow, kList), 2);
  forms::ListSetCell(kWindow, kList, 1, 2, "100");
  forms::ListSetCell(kWindow, kList, 0, 1, "张三丰");  // grows a row in the middle
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 1), "张三丰");
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 2), "90");
  EXPECT_EQ(view_->Model()->rowCount(), 3);  // the view caught up

  // Rows get images 5, 6 and 7 and take their score column as item data: 90 for 张三丰, 100 for 李四
  // (set just above) and 95 for 王五. A descending sort puts them in the order 李四, 王五, 张三丰. Image 6
  // moves to row 0, and the selected 王五 moves from row 2 to row 1.
  for (int row = 0; row < 3; ++row) {
    forms::ListSetImage(kWindow, kList, row, row + 5);
    forms::ListSetItemData(kWindow, kList, row, std::stoi(forms::ListGetCell(kWindow, kList, row, 2)));
  }
  forms::ListSortByItemData(kWindow, kList, [](int64_t a, int64_t b) { return a > b; });
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 1), "李四");
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 1, 1), "王五");
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 2, 1), "张三丰");
  EXPECT_EQ(view_->Model()->Image(0), 6);                // images travel with their rows
  EXPECT_EQ(forms::ListSelectedRow(kWindow, kList), 1);  // so does the selection
  EXPECT_EQ(view_->Model()->data(view_->Model()->index(2, 1)).toString(), QStringLiteral(u"张三丰"));

  // The inserted empty row is deleted again. Deleting row 7, which is out of range, changes
  // nothing, so the count stays at 3.
  EXPECT_EQ(forms::ListInsertRow(kWindow, kList, 1), 1);
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 1, 1), "");
  forms::ListDeleteRow(kWindow, kList, 1);
  forms::ListDeleteRow(kWindow, kList, 7);
  EXPECT_EQ(forms::ListRowCount(kWindow, kList), 3);
  // Selecting -1 clears the selection.
  forms::ListSelectRow(kWindow, kList, -1);
  EXPECT_EQ(forms::ListSelectedRow(kWindow, kList), -1);
  forms::ListClear(kWindow, kList);
  EXPECT_EQ(forms::ListRowCount(kWindow, kList), 0);
  EXPECT_EQ(view_->Model()->rowCount(), 0);
}

TEST_F(FormsBackendTest, ACopyOfTheRowsKeepsThemAsTheyWere) {
  forms::ListAppendRow(kWindow, kList, {"1", "张三", "90"}, false);
  forms::ListAppendRow(kWindow, kList, {"2", "李四"}, false);
  forms::ListSetCell(kWindow, kList, 0, 1, "张三丰");  // grows a row in the middle: dead bytes behind
  forms::ListInsertRow(kWindow, kList, 1);
  // The snapshot must not follow later writes or the clear. Row 1 is the inserted empty row, so it
  // copies as no cells at all.
  const widgets::ReportRows rows = view_->Model()->CopyRows();
  forms::ListSetCell(kWindow, kList, 2, 1, "王五");
  forms::ListClear(kWindow, kList);
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.Cells(0), (std::vector<std::string>{"1", "张三丰", "90"}));
  EXPECT_EQ(rows.Cells(1), std::vector<std::string>{});
  EXPECT_EQ(rows.Cells(2), (std::vector<std::string>{"2", "李四"}));
}

TEST_F(FormsBackendTest, ACellKeepsEveryByteItWasGiven) {
  // A NUL inside a cell (read from an edited settings file) and long cells
  // come back whole, also after a neighbouring cell of their row was set.
  const std::string nul("测\0二", 5);
  const std::string cases[] = {nul, std::string(1, '\0'), std::string(127, 'a'), std::string(128, 'b'),
                               std::string(300, '\0'), std::string(16384, 'c') + nul};
  for (const std::string& cell : cases) {
    SCOPED_TRACE(cell.size());
    forms::ListClear(kWindow, kList);
    forms::ListAppendRow(kWindow, kList, {"1", cell, cell}, false);
    EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 1), cell);
    // Writing a longer cell in column 2 must not disturb column 1 of the same row.
    forms::ListSetCell(kWindow, kList, 0, 2, cell + "x");
    EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 1), cell);
    EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 2), cell + "x");
    EXPECT_EQ(forms::ListGetRow(kWindow, kList, 0, 3), (forms::Cells{"1", cell, cell + "x"}));
    EXPECT_EQ(view_->Model()->CopyRows().Cells(0), (std::vector<std::string>{"1", cell, cell + "x"}));
  }
}

TEST_F(FormsBackendTest, RowsKeepTheirCellsWhileTheStoreDropsWhatWasReplaced) {
  // Each longer cell moves its row to the store's end and leaves the old
  // bytes behind; once enough of the store is dead it is packed again.
  forms::ListAppendRow(kWindow, kList, {"1", "a"}, false);
  forms::ListAppendRow(kWindow, kList, {"2", "b"}, false);
  forms::ListAppendRow(kWindow, kList, {"3", "c"}, false);
  std::string cells[2];
  // Rows 0 and 1 take turns, and each new cell is two bytes longer than the last one in that row:
  // 65536, then 65538, and so on. So every write relocates its row, and about 4 MiB passes through
  // the store. Row 2 is never written and must still read "c".
  for (int i = 0; i < 64; ++i) {
    cells[i % 2] = std::string(65536 + i, static_cast<char>('a' + i % 26));
    forms::ListSetCell(kWindow, kList, i % 2, 1, cells[i % 2]);
  }
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 0, 2), (forms::Cells{"1", cells[0]}));
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 1, 2), (forms::Cells{"2", cells[1]}));
  EXPECT_EQ(forms::ListGetRow(kWindow, kList, 2, 2), (forms::Cells{"3", "c"}));
}

TEST_F(FormsBackendTest, AHeldControlStaysDisabledAndThenTakesTheStateAskedForLast) {
  auto* edit = window_->findChild<QLineEdit*>(QStringLiteral(u"编辑框_姓氏"));
  // While the control is held, SetEnabled only records the request. On release the last request
  // wins; with no request, the control goes back to its state from before the hold. For example,
  // false then {false, true} ends enabled.
  struct Case {
    bool before;
    std::vector<bool> asked;  // forms::SetEnabled calls while held
    bool after;
  } cases[] = {
      {true, {}, true},
      {false, {}, false},
      {true, {false}, false},
      {true, {true, false}, false},
      {false, {false, true}, true},
  };
  for (const Case& c : cases) {
    edit->setEnabled(c.before);
    widgets::HoldDisabled(edit);
    for (bool enabled : c.asked) {
      forms::SetEnabled(kWindow, "编辑框_姓氏", enabled);
      EXPECT_FALSE(edit->isEnabled());
    }
    widgets::ReleaseEnableHold(edit);
    EXPECT_EQ(edit->isEnabled(), c.after) << c.before << " " << c.asked.size();
    // Once released, SetEnabled takes effect at once. Asking for the opposite state proves the
    // hold is really gone.
    forms::SetEnabled(kWindow, "编辑框_姓氏", !c.after);  // released: applied at once
    EXPECT_EQ(edit->isEnabled(), !c.after);
  }
}

TEST_F(FormsBackendTest, DoubleClickBesideTheRowsActsOnTheSelectedRow) {
  // The tall window leaves empty viewport below the two rows. Commit is called so that both rows
  // are in the view before click points are taken from it.
  window_->resize(400, 600);
  forms::ListAppendRow(kWindow, kList, {"1", "张三", "90"}, false);
  forms::ListAppendRow(kWindow, kList, {"2", "李四", "80"}, false);
  view_->Model()->Commit();
  std::vector<int> double_clicked;
  QObject::connect(view_, &widgets::ReportListView::rowDoubleClicked,
                   [&double_clicked](int row) { double_clicked.push_back(row); });

  // A click on a row selects it.
  const QPoint on_row = view_->visualRect(view_->Model()->index(1, 1)).center();
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, on_row);
  EXPECT_EQ(forms::ListSelectedRow(kWindow, kList), 1);
  // Beside the rows: the selection stays and the double click names it.
  const QPoint below = QPoint(on_row.x(), view_->viewport()->height() - 5);
  ASSERT_FALSE(view_->indexAt(below).isValid());
  QTest::mouseDClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, below);
  EXPECT_EQ(forms::ListSelectedRow(kWindow, kList), 1);
  EXPECT_EQ(double_clicked, std::vector<int>{1});
}

TEST_F(FormsBackendTest, WorkerCallsAreCarriedToTheUiThreadInOrder) {
  // Each append selects its row, so the selection read before the sort is row 4999. The descending
  // sort by item data i then puts 名4999 in row 0 and the row with "1" last. The text becomes "二"
  // halfway through and is read after that.
  constexpr int kRows = 5000;
  std::string seen_text;
  int seen_count = -1, seen_selected = -2;
  platform::WorkerThread worker;
  worker.Start([&] {
    forms::SetText(kWindow, "编辑框_姓氏", "一");
    for (int i = 0; i < kRows; ++i) {
      int row = forms::ListAppendRow(kWindow, kList, {std::to_string(i + 1)}, true);
      forms::ListSetCell(kWindow, kList, row, 1, "名" + std::to_string(i));
      forms::ListSetItemData(kWindow, kList, row, i);
      if (i == kRows / 2) forms::SetText(kWindow, "编辑框_姓氏", "二");
    }
    forms::SetEnabled(kWindow, "编辑框_姓氏", false);
    // Reads see every earlier write of this thread.
    seen_text = forms::GetText(kWindow, "编辑框_姓氏");
    seen_count = forms::ListRowCount(kWindow, kList);
    seen_selected = forms::ListSelectedRow(kWindow, kList);
    forms::ListSortByItemData(kWindow, kList, [](int64_t a, int64_t b) { return a > b; });
    forms::ProcessEvents();  // a no-op off the UI thread
  });
  // This wait keeps the UI event loop running. Calls the worker makes through `forms::` that must
  // be carried out on the UI thread can then finish, so the worker ends and `Running()` is false.
  worker.WaitProcessingEvents();
  EXPECT_FALSE(worker.Running());
  EXPECT_EQ(seen_text, "二");
  EXPECT_EQ(seen_count, kRows);
  EXPECT_EQ(seen_selected, kRows - 1);
  EXPECT_FALSE(forms::IsEnabled(kWindow, "编辑框_姓氏"));
  EXPECT_EQ(view_->Model()->rowCount(), kRows);
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, 0, 1), "名" + std::to_string(kRows - 1));
  EXPECT_EQ(forms::ListGetCell(kWindow, kList, kRows - 1, 0), "1");
}

TEST(WaitProcessingEvents, UiThreadKeepsServingAWorkerThatWaitsForIt) {
  // The worker blocks on a call that only the UI thread can carry out; a wait
  // that did not process events would never end.
  QObject target;
  bool ran_on_ui = false;
  platform::WorkerThread worker;
  worker.Start([&] {
    QMetaObject::invokeMethod(&target, [&] { ran_on_ui = QThread::currentThread() == qApp->thread(); },
                              Qt::BlockingQueuedConnection);
  });
  worker.WaitProcessingEvents();
  EXPECT_TRUE(ran_on_ui);
  worker.WaitProcessingEvents();  // nothing running: returns at once
  // The same WorkerThread can start again once its earlier run has ended.
  EXPECT_TRUE(worker.Start([] {}));
  worker.WaitProcessingEvents();
}

}  // namespace
