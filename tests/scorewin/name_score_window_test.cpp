#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include <filesystem>

#include "engine/analyze_name.h"
#include "platform/qt_text.h"
#include "ui/main_window/main_window_commands.h"
#include "support/main_window_fixture.h"

namespace {

const char* const kScore = "NameScoreWindow";
const char* const kList = "超级列表框_评分列表";

class NameScoreWindowTest : public MainWindowTest {
 protected:
  // Starts the program, waits for the name database and opens the window
  // through the toolbar command.
  void StartAndOpen() {
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    OnToolbarCommand(4);
    ASSERT_NE(Window(kScore), nullptr);
  }

  void Type(const std::string& family, const std::string& given) {
    forms::SetText(kScore, "编辑框_评分姓氏", family);
    forms::SetText(kScore, "编辑框_评分名字", given);
  }

  static void Select(const char* window, const char* combo, const char* text) {
    auto* box = widgets::FindControlAs<QComboBox>(QString::fromLatin1(window), platform::FromGbk(combo));
    ASSERT_NE(box, nullptr) << combo;
    const int index = box->findText(platform::FromGbk(text));
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
  }

  static void ClickScore() {
    auto* button = widgets::FindControlAs<QPushButton>(QString::fromLatin1(kScore), QStringLiteral(u"按钮_评分"));
    ASSERT_NE(button, nullptr);
    button->click();
  }

  std::string Page() const { return ReadFile(DataPath("temp.html")); }
  void RemovePage() const { std::filesystem::remove(DataPath("temp.html")); }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  static std::string Chart() { return forms::GetText("BirthChartWindow", "编辑框_八字信息"); }
  static std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < 9; ++column) cells.push_back(forms::ListGetCell(kScore, kList, row, column));
    return cells;
  }
};

TEST_F(NameScoreWindowTest, ScoringFillsTheRowWithTheWindowsOwnDateAndWritesThePage) {
  WriteConfig("[设置]\r\n姓氏=张\r\n评分名字=三\r\n");
  StartAndOpen();
  EXPECT_EQ(forms::GetText(kScore, "编辑框_评分姓氏"), "张");
  EXPECT_EQ(forms::GetText(kScore, "编辑框_评分名字"), "三");
  RemovePage();

  ClickScore();
  ASSERT_EQ(forms::ListRowCount(kScore, kList), 1);
  const std::string page = Page();
  NameAnalysis expected;
  const int32_t score = AnalyzeName("张", "三", &expected);  // rewrites the same page
  EXPECT_EQ(page, Page());
  EXPECT_NE(page.find("张"), std::string::npos);
  const auto& g = expected.grids;
  const std::string grids = std::to_string(g[kHeavenGrid].number) + "," + std::to_string(g[kPersonGrid].number) +
                            "," + std::to_string(g[kEarthGrid].number) + "," + std::to_string(g[kTotalGrid].number) +
                            "," + std::to_string(g[kOuterGrid].number);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"1", "张\r\n三", "10", "14", "火金", grids, expected.threeTalents,
                                              std::to_string(score), "2014年1月1日0时:五行缺土"}));
  EXPECT_EQ(g[kTotalGrid].number, 14);  // Kangxi 11 + 3
  EXPECT_EQ(forms::ListSelectedRow(kScore, kList), -1);
  EXPECT_EQ(Chart().rfind("公历日期：2014年1月1日0时\r\n", 0), 0u);
  EXPECT_TRUE(recorder_.Boxes().empty());

  // The window's own date counts, not the main window's nor the birth-chart
  // window's custom date; a chart lacking nothing reads 五行不缺.
  Select(Main().c_str(), "组合框_年份", "1999");
  forms::SetChecked("BirthChartWindow", "单选框_自定义日期", true);
  Select(kScore, "组合框_评分时间", "15");
  Type("李", "明");
  ClickScore();
  ASSERT_EQ(forms::ListRowCount(kScore, kList), 2);
  EXPECT_EQ(Row(1)[0], "2");
  EXPECT_EQ(Row(1)[1], "李\r\n明");
  EXPECT_EQ(Row(1)[8], "2014年1月1日15时:五行不缺");
  EXPECT_EQ(Chart().rfind("公历日期：2014年1月1日15时\r\n", 0), 0u);
  EXPECT_EQ(forms::GetText("BirthChartWindow", "缺五行标签"), "");

  // The same name again, with another date: the page is rewritten, but no row
  // is added and the chart keeps the last date.
  Select(kScore, "组合框_评分时间", "0");
  Type("张", "三");
  RemovePage();
  ClickScore();
  EXPECT_EQ(Page(), page);
  EXPECT_EQ(forms::ListRowCount(kScore, kList), 2);
  EXPECT_EQ(Chart().rfind("公历日期：2014年1月1日15时\r\n", 0), 0u);
}

// A date that does not exist has no chart: the column says the elements
// cannot be told, not that some are missing.
TEST_F(NameScoreWindowTest, AnImpossibleDateSaysTheElementsCannotBeTold) {
  StartAndOpen();
  Type("张", "三");
  Select(kScore, "组合框_评分月份", "2");
  Select(kScore, "组合框_评分日子", "30");
  ClickScore();
  ASSERT_EQ(forms::ListRowCount(kScore, kList), 1);
  EXPECT_EQ(Row(0)[8], "2014年2月30日0时:五行无法测算");
}

TEST_F(NameScoreWindowTest, DoubleClickOnAScoredNameOpensItsDetails) {
  StartAndOpen();
  Type("张", "三");
  ClickScore();
  ASSERT_EQ(forms::ListRowCount(kScore, kList), 1);
  auto* view = widgets::FindList(QString::fromLatin1(kScore), platform::FromGbk(kList));
  ASSERT_NE(view, nullptr);
  view->SelectRow(0);
  emit view->rowDoubleClicked(0);
  QWidget* detail = Window("NameDetailWindow");
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->isVisible());
  EXPECT_EQ(detail->windowTitle(), QStringLiteral(u"张\r\n三姓名详细解释"));
}

TEST_F(NameScoreWindowTest, EmptyFamilyOrGivenNameIsRefused) {
  StartAndOpen();
  const std::string chart = Chart();
  const struct {
    const char* family;
    const char* given;
    const char* message;
  } cases[] = {{"", "三", "请输入姓氏"}, {"", "", "请输入姓氏"}, {"张", "", "请输入名字"}};
  for (const auto& c : cases) {
    recorder_.Clear();
    RemovePage();
    Type(c.family, c.given);
    ClickScore();
    ASSERT_EQ(recorder_.Boxes().size(), 1u) << c.family << "|" << c.given;
    EXPECT_EQ(recorder_.Boxes()[0].text, c.message);
    EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
    EXPECT_EQ(recorder_.Boxes()[0].flags, 0u);
    EXPECT_FALSE(std::filesystem::exists(DataPath("temp.html")));
    EXPECT_EQ(forms::ListRowCount(kScore, kList), 0);
    EXPECT_EQ(Chart(), chart);
  }
}

TEST_F(NameScoreWindowTest, GivenNameIsReadFromTheSettingsOnOpeningAndNeverWritten) {
  WriteConfig("[设置]\r\n评分名字=明\r\n");
  StartAndOpen();
  QPointer<QWidget> window = Window(kScore);
  EXPECT_EQ(forms::GetText(kScore, "编辑框_评分名字"), "明");
  Type("张", "三");
  ClickScore();
  ASSERT_EQ(forms::ListRowCount(kScore, kList), 1);

  // Opening again while open: the same window and rows, the date lists
  // refilled (not doubled), the given name set again to the stored one, as
  // config.dat held it at start-up (a later change of the file is not seen).
  WriteConfig("[设置]\r\n评分名字=李\r\n");
  Select(kScore, "组合框_评分年份", "2000");
  OnToolbarCommand(4);
  EXPECT_EQ(Window(kScore), window.data());
  EXPECT_EQ(forms::ListRowCount(kScore, kList), 1);
  EXPECT_EQ(forms::GetText(kScore, "编辑框_评分名字"), "明");
  auto* years = widgets::FindControlAs<QComboBox>(QString::fromLatin1(kScore), QStringLiteral(u"组合框_评分年份"));
  EXPECT_EQ(years->count(), 90);
  EXPECT_EQ(forms::GetText(kScore, "组合框_评分年份"), "2014");

  // Closing destroys the window with its rows; a new one starts empty.
  window->close();
  OnToolbarCommand(4);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  ASSERT_NE(Window(kScore), nullptr);
  EXPECT_TRUE(Window(kScore)->isVisible());
  EXPECT_EQ(forms::ListRowCount(kScore, kList), 0);

  // Exit writes the other keys and leaves 评分名字 as the file had it.
  platform::SetEndProcessHookForTesting([](int) {});
  OnMainWindowDestroying();
  const std::string written = ReadConfig();
  EXPECT_NE(written.find("评分名字=明\r\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("三"), std::string::npos) << written;
}

TEST_F(NameScoreWindowTest, WithoutTheKeyTheGivenNameIsEmptyAndStaysUnwritten) {
  StartAndOpen();
  EXPECT_EQ(forms::GetText(kScore, "编辑框_评分名字"), "");
  Type("张", "三");
  ClickScore();
  platform::SetEndProcessHookForTesting([](int) {});
  OnMainWindowDestroying();
  EXPECT_EQ(ReadConfig().find("评分名字"), std::string::npos);
}

}  // namespace
