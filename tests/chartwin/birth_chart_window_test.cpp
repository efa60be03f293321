/*
 * Drives the birth chart window through the main window fixture as a user would: toolbar command 2
 * shows it, combo boxes are set by their item text, and the query button is clicked. Expected
 * charts come from ComposeBirthChart for the same date texts. So these tests check which date
 * reaches the engine and how the window shows the result, not the chart's wording. Control looks
 * widgets up by UTF-16 names, and SelectIn looks them up by GBK names through platform::FromGbk.
 */
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/birth_chart_text.h"
#include "platform/qt_text.h"
#include "ui/main_window/main_window_commands.h"
#include "support/main_window_fixture.h"

namespace {

const char* const kChart = "BirthChartWindow";

template <typename T>
T* Control(const char16_t* name) {
  return widgets::FindControlAs<T>(QStringLiteral("BirthChartWindow"), QString::fromUtf16(name));
}

// What the window must show for a date: the chart the engine composes.
std::string ChartOf(const char* y, const char* m, const char* d, const char* h) {
  const BirthChart chart = ComposeBirthChart(y, m, d, h);
  // The editor shows the chart and the advice joined; the element labels are compared separately.
  return chart.chartText + chart.adviceText;
}

std::string ShownChart() { return forms::GetText(kChart, "编辑框_八字信息"); }

void SelectIn(const char* window, const char* combo, const char* text) {
  auto* box = widgets::FindControlAs<QComboBox>(QString::fromLatin1(window), platform::FromGbk(combo));
  // A failed ASSERT here returns only from this helper, and the calling test keeps running.
  ASSERT_NE(box, nullptr) << combo;
  const int index = box->findText(platform::FromGbk(text));
  ASSERT_GE(index, 0) << text;
  // Setting the index, rather than the text, picks an existing list item as a user choice does, so
  // an item that is not in the list fails at findText.
  box->setCurrentIndex(index);
}

// The window's own date, chosen as the user does.
void SelectOwnDate(const char* y, const char* m, const char* d, const char* h) {
  SelectIn(kChart, "组合框_八字年份", y);
  SelectIn(kChart, "组合框_八字月份", m);
  SelectIn(kChart, "组合框_八字日子", d);
  SelectIn(kChart, "组合框_八字时间", h);
}

void ClickQuery() { Control<QPushButton>(u"按钮_八字查询")->click(); }

using BirthChartWindowTest = MainWindowTest;

TEST_F(BirthChartWindowTest, StartUpWritesTheChartOfTheSelectedDateIntoTheHiddenWindow) {
  // Start-up already creates the chart window as a top-level window and fills it in, even though
  // it is not shown.
  LoadStartWindow();
  QWidget* window = Window(kChart);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->parentWidget(), nullptr);

  const BirthChart expected = ComposeBirthChart("2014", "1", "1", "0");
  ASSERT_EQ(expected.status, BirthChartStatus::kComplete);
  EXPECT_EQ(ShownChart(), expected.chartText + expected.adviceText);
  EXPECT_EQ(forms::GetText(kChart, "八字五行标签"), expected.elementsText);
  EXPECT_EQ(forms::GetText(kChart, "缺五行标签"), "土");
  // A complete chart must not open any message box.
  EXPECT_TRUE(recorder_.Boxes().empty());

  // The form as created: the main window's date is the source, the date
  // lists are empty, the element labels stay hidden when the window shows.
  EXPECT_TRUE(forms::IsChecked(kChart, "单选框1"));
  EXPECT_FALSE(forms::IsChecked(kChart, "单选框_自定义日期"));
  // At creation the year list is empty; it is only filled later.
  EXPECT_EQ(Control<QComboBox>(u"组合框_八字年份")->count(), 0);
  EXPECT_TRUE(Control<QPlainTextEdit>(u"编辑框_八字信息")->isReadOnly());
  const std::pair<const char*, const char*> captions[] = {
      {"", "生辰八字查询"},      {"单选框1", "使用起名日期:"}, {"单选框_自定义日期", "自定义日期:"},
      {"透明标签34", "出生日期:"}, {"透明标签33", "年"},          {"透明标签32", "月"},
      {"透明标签31", "日"},        {"透明标签13", "时"},          {"按钮_八字查询", "查询"},
      {"透明标签_起名日期", ""}};
  for (const auto& [control, caption] : captions) EXPECT_EQ(forms::GetText(kChart, control), caption) << control;

  // Toolbar command 2 only shows the window; the chart from start-up stays as it was.
  OnToolbarCommand(2);
  EXPECT_TRUE(window->isVisible());
  // The element labels carry text but stay invisible once the window shows.
  EXPECT_FALSE(Control<QLabel>(u"八字五行标签")->isVisible());
  EXPECT_FALSE(Control<QLabel>(u"缺五行标签")->isVisible());
  EXPECT_EQ(ShownChart(), expected.chartText + expected.adviceText);  // opening does not recompute
}

TEST_F(BirthChartWindowTest, QueryTakesTheMainDateOrTheWindowsOwnDate) {
  LoadStartWindow();
  OnToolbarCommand(2);
  // The own date is set while 单选框1 is still checked, so this query must ignore it.
  SelectOwnDate("2014", "2", "4", "7");

  // 单选框1: the main window's current selection, not the date its label
  // showed when the window was opened.
  SelectIn(Main().c_str(), "组合框_月份", "3");
  SelectIn(Main().c_str(), "组合框_时间", "23");
  ClickQuery();
  // The date label still shows the start-up date, while the chart follows the main window's
  // current combo selection.
  EXPECT_EQ(forms::GetText(kChart, "透明标签_起名日期"), "2014年1月1日0时");
  EXPECT_EQ(ShownChart(), ChartOf("2014", "3", "1", "23"));

  // Checking the custom date unchecks 单选框1; the window's own date counts.
  Control<QRadioButton>(u"单选框_自定义日期")->click();
  EXPECT_FALSE(forms::IsChecked(kChart, "单选框1"));
  ClickQuery();
  const BirthChart own = ComposeBirthChart("2014", "2", "4", "7");
  // Comparing the whole text catches a new chart being appended after the old one.
  EXPECT_EQ(ShownChart(), own.chartText + own.adviceText);  // replaced, not appended
  EXPECT_EQ(forms::GetText(kChart, "八字五行标签"), own.elementsText);
  EXPECT_EQ(forms::GetText(kChart, "缺五行标签"), own.missingLabel);

  Control<QRadioButton>(u"单选框1")->click();
  EXPECT_FALSE(forms::IsChecked(kChart, "单选框_自定义日期"));
  ClickQuery();
  EXPECT_EQ(ShownChart(), ChartOf("2014", "3", "1", "23"));
}

TEST_F(BirthChartWindowTest, ClosingOnlyHidesAndKeepsTheChart) {
  LoadStartWindow();
  OnToolbarCommand(2);
  QWidget* window = Window(kChart);
  Control<QRadioButton>(u"单选框_自定义日期")->click();
  SelectOwnDate("1999", "12", "31", "12");
  ClickQuery();
  const std::string chart = ChartOf("1999", "12", "31", "12");
  ASSERT_EQ(ShownChart(), chart);
  const std::string missing = forms::GetText(kChart, "缺五行标签");

  // close returns false because the close is refused; the same window object stays, hidden, with
  // its chart and labels.
  EXPECT_FALSE(window->close());  // refused
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Window(kChart), window);
  EXPECT_EQ(ShownChart(), chart);
  EXPECT_EQ(forms::GetText(kChart, "缺五行标签"), missing);

  OnToolbarCommand(2);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ShownChart(), chart);
  EXPECT_TRUE(forms::IsChecked(kChart, "单选框_自定义日期"));
  // After the window is shown again, its own combos read 2014, 1, 1, 0 instead of the 1999 date
  // picked before closing, while the 1999 chart and the checked radio button remain.
  EXPECT_EQ(forms::GetText(kChart, "组合框_八字年份"), "2014");
  EXPECT_EQ(forms::GetText(kChart, "组合框_八字月份"), "1");
  EXPECT_EQ(forms::GetText(kChart, "组合框_八字日子"), "1");
  EXPECT_EQ(forms::GetText(kChart, "组合框_八字时间"), "0");
}

TEST_F(BirthChartWindowTest, ADateThatDoesNotExistShowsTheChartsOwnLines) {
  LoadStartWindow();
  OnToolbarCommand(2);
  Control<QRadioButton>(u"单选框_自定义日期")->click();
  SelectOwnDate("2014", "2", "30", "0");
  ClickQuery();
  const BirthChart expected = ComposeBirthChart("2014", "2", "30", "0");
  // Even a date that cannot exist yields a chart text, which the window shows as the engine
  // composed it, with no message box.
  ASSERT_EQ(expected.status, BirthChartStatus::kNoSuchDate);
  EXPECT_EQ(ShownChart(), expected.chartText + expected.adviceText);
  EXPECT_EQ(ShownChart().rfind("公历日期：2014年2月30日0时\r\n\r\n农历日期：", 0), 0u);
  EXPECT_EQ(forms::GetText(kChart, "八字五行标签"), "");
  EXPECT_EQ(forms::GetText(kChart, "缺五行标签"), expected.missingLabel);
  EXPECT_TRUE(recorder_.Boxes().empty());  // no message box
}

}  // namespace
