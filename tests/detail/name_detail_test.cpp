/*
 * Tests the name detail window opened by a double click on a row of a main-window name list or of
 * the candidate list. An accepted double click writes the score page temp.html, one page per name
 * character (temp1, temp2, …), and the family-name page temp5.html into data/. It then shows the
 * single NameDetailWindow, whose tab widget has one tab per page and hides the tabs of missing
 * characters. The tests cover when a double click is refused or ignored, and how the family name
 * is cut from the edit box. They also cover how typed text is escaped while database markup is
 * kept, loading a tab when it becomes current, the toolbar, resizing and the laid-out pages.
 */
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTest>

#include "detail_fixture.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/lists/name_list_details.h"

namespace {

constexpr char kDetail[] = "NameDetailWindow";
constexpr auto npos = std::string::npos;

// Looked up anew on each call, so it keeps working after the detail window has been destroyed and
// recreated.
QTabWidget* DetailTabs() {
  return widgets::FindControlAs<QTabWidget>(QString::fromLatin1(kDetail), QStringLiteral(u"高级选择夹1"));
}

// Tab captions of the detail window, "" for a hidden tab.
std::vector<std::string> VisibleTabs() {
  std::vector<std::string> captions;
  QTabWidget* tabs = DetailTabs();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    // A hidden tab gives "", so each entry stays at its tab's index; captions are converted with
    // platform::ToGbk to compare with the std::string literals.
    captions.push_back(tabs->isTabVisible(tab) ? platform::ToGbk(tabs->tabText(tab)) : std::string());
  }
  return captions;
}

// The six value columns that follow the number and the name;
// PoemAndNicknameNamesBecomeCandidatesOnce compares candidate columns 2 to 7 with these, in order.
const forms::Cells kRowValues = {"18", "22", "火金火", "1,2,3,4,5", "木火土", "90"};

forms::Cells Row(const std::string& number, const std::string& name) {
  forms::Cells cells = {number, name};
  // Gives eight cells; for example, Row("1", "张三明") yields "1", "张三明", "18", "22", and so on.
  cells.insert(cells.end(), kRowValues.begin(), kRowValues.end());
  return cells;
}

TEST_F(DetailTest, HighScoreRowShowsScoreCharacterAndFamilyNamePages) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  // The final true leaves the appended row selected, which DoubleClick then reports.
  forms::ListAppendRow(Main(), "超级列表框_高分起名", Row("1", "张三明"), true);
  DoubleClick(Main(), "超级列表框_高分起名");

  QWidget* window = Window(kDetail);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->parentWidget(), Window("TalvoRarUzuMain"));
  EXPECT_EQ(window->property("formName").toString(), QStringLiteral("TalvoRarUzuConten"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"张三明姓名详细解释"));
  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_EQ(DetailTabs()->currentIndex(), 0);
  // The fifth tab is hidden because 张三明 has three characters, so there is no fourth character
  // page.
  EXPECT_EQ(VisibleTabs(), (std::vector<std::string>{"姓名详细解释", "张", "三", "明", "", "姓氏起源"}));

  const std::string score = ReadData("temp.html");
  EXPECT_NE(score.find("姓名五格评分"), npos);
  EXPECT_FALSE(HasPlaceholder(score));
  EXPECT_TRUE(Browser(kDetail, 1)->toPlainText().contains(QStringLiteral(u"姓名五格评分")));

  // One page per character of the full name, family name included.
  const struct {
    const char* file;
    std::vector<std::string> values;
  } pages[] = {
      {"temp1.html", {"<title>张</title>", ">张</td>", "zhāng", ">7<", "弓", ">11<", "拉开，展开。姓。", "张开；扩大；陈设；看，望。"}},
      {"temp2.html", {"<title>三</title>", "sān", ">3<", "一", "数目，二加一。", "表示多数或多次。"}},
      {"temp3.html", {"<title>明</title>", "míng", ">8<", "日", "亮，清楚。", "明亮；明白；公开。"}},
      {"temp5.html", {"<title>百家姓_张</title>", "出自黄帝之后。", "河北、山东。", "张衡、张仲景。", "\r\n"}},
  };
  // File numbers follow the tab positions: temp1 to temp3 are the three characters, temp5 the
  // family name, and temp4 is not written (checked below).
  for (const auto& page : pages) {
    const std::string text = ReadData(page.file);
    EXPECT_NE(text.find("charset=gb2312"), npos) << page.file;
    EXPECT_FALSE(HasPlaceholder(text)) << page.file;
    for (const std::string& value : page.values) EXPECT_NE(text.find(value), npos) << page.file << " " << value;
  }
  EXPECT_FALSE(DataExists("temp4.html"));

  // A tab loads its file when it becomes current.
  EXPECT_TRUE(Browser(kDetail, 4)->toPlainText().isEmpty());
  // Tab index 3 shows 网页浏览框4: the browser number is the tab index plus one.
  DetailTabs()->setCurrentIndex(3);
  EXPECT_TRUE(Browser(kDetail, 4)->toPlainText().contains(QStringLiteral(u"亮，清楚。")));
  DetailTabs()->setCurrentIndex(5);
  EXPECT_TRUE(Browser(kDetail, 6)->toPlainText().contains(QStringLiteral(u"出自黄帝之后。")));

  // 打印 prints the current tab's page; 首页, 后退, 前进 and 导出 do nothing.
  for (int button : {0, 2, 4, 6, 8}) ClickToolbar(kDetail, button);
  // Only button 8 prints, and it prints the current tab's browser, 6, not the score page's browser
  // 1.
  EXPECT_EQ(printed_, std::vector<widgets::BrowserView*>{Browser(kDetail, 6)});
  EXPECT_TRUE(window->isVisible());

  window->resize(800, 600);
  EXPECT_EQ(DetailTabs()->size(), QSize(799, 530));
  // All six browsers get the same size, including those of hidden tabs.
  for (int number = 1; number <= 6; ++number) EXPECT_EQ(Browser(kDetail, number)->size(), QSize(792, 496));

  // 退出 destroys the window; the pages stay.
  ClickToolbar(kDetail, 10);
  EXPECT_EQ(Window(kDetail), nullptr);
  FlushDeletes();
  // Destroying the window leaves the page files in data/.
  EXPECT_TRUE(DataExists("temp5.html"));
}

TEST_F(DetailTest, TwoCharacterFamilyNameComesFromTheBox) {
  NameDataContent content;
  // Written before Start, so the started main window loads these rows instead of the default name
  // data.
  content.Add("MK_CNWord", {{"Id", 5}, {"汉字", "欧"}, {"简体笔画数", 8}, {"繁体笔画数", 15}, {"拼音2", "ōu"},
                            {"部首", "欠"}, {"五行属性", "土"}, {"基本解释", "姓。"}});
  content.Add("MK_CNWord", {{"Id", 6}, {"汉字", "阳"}, {"简体笔画数", 6}, {"繁体笔画数", 17}, {"拼音2", "yáng"},
                            {"部首", "阝"}, {"五行属性", "土"}, {"基本解释", "太阳。"}});
  content.Add("MK_百家姓", {{"Id", 2}, {"姓", "欧阳"}, {"姓氏起源", "出自姒姓。"}});
  ASSERT_TRUE(WriteNameData(content));
  Start();
  // The list still holds a name of an earlier family name: the box decides.
  forms::ListAppendRow(Main(), "超级列表框_超吉起名", Row("1", "王小明"), true);
  // The box is set after the row of 王小明 is in the list.
  forms::SetText(Main(), "编辑框_姓氏", "欧阳");
  DoubleClick(Main(), "超级列表框_超吉起名");

  QWidget* window = Window(kDetail);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"王小明姓名详细解释"));
  // The box 欧阳 has two characters, so the first two of 王小明 are replaced by 欧 and 阳 and only 明
  // remains as given name; the title still shows the list's name.
  EXPECT_EQ(VisibleTabs(), (std::vector<std::string>{"姓名详细解释", "欧", "阳", "明", "", "姓氏起源"}));
  const std::string score = ReadData("temp.html");
  EXPECT_NE(score.find(">欧<"), npos);
  EXPECT_NE(score.find(">阳<"), npos);
  EXPECT_NE(ReadData("temp1.html").find("ōu"), npos);
  EXPECT_NE(ReadData("temp2.html").find("太阳。"), npos);
  // The family-name page title is 百家姓_ followed by the whole two-character family name from the
  // box.
  EXPECT_NE(ReadData("temp5.html").find("<title>百家姓_欧阳</title>"), npos);
  EXPECT_NE(ReadData("temp5.html").find("出自姒姓。"), npos);
}

TEST_F(DetailTest, RunningModesRefuseUntilPausedOrStopped) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  const struct {
    const char* list;
    const char* stop;
    const char* pause;
  } modes[] = {{"超级列表框_高分起名", "按钮_高分停止", "按钮_高分暂停"},
               {"超级列表框_超吉起名", "按钮_超吉停止", "按钮_超吉暂停"}};
  for (const auto& mode : modes) {
    forms::ListAppendRow(Main(), mode.list, Row("1", "张三明"), true);
    // A run is represented here by an enabled stop button plus a pause button reading 暂停.
    forms::SetEnabled(Main(), mode.stop, true);  // what a run of that mode does
    forms::SetText(Main(), mode.pause, "暂停");
    recorder_.Clear();
    DoubleClick(Main(), mode.list);
    // The refusal shows exactly one 信息 box with flags 0, and neither opens the window nor writes
    // temp.html.
    ASSERT_EQ(recorder_.Boxes().size(), 1u) << mode.list;
    EXPECT_EQ(recorder_.Boxes()[0].text, "需要先停止或暂停起名操作才能查看姓名详细解释");
    EXPECT_EQ(recorder_.Boxes()[0].title, "信息");
    EXPECT_EQ(recorder_.Boxes()[0].flags, 0u);
    EXPECT_EQ(Window(kDetail), nullptr);
    EXPECT_FALSE(DataExists("temp.html"));

    forms::SetText(Main(), mode.pause, "继续");  // paused: the run may be looked at
    DoubleClick(Main(), mode.list);
    // Still one box: the paused mode opens the window without a new message.
    EXPECT_EQ(recorder_.Boxes().size(), 1u);
    ASSERT_NE(Window(kDetail), nullptr) << mode.list;
    Window(kDetail)->close();
    FlushDeletes();
    // Removes the page so that the next mode's DataExists check tests that mode alone.
    std::filesystem::remove(DataPath("temp.html"));
    forms::SetEnabled(Main(), mode.stop, false);
  }

  // The combination list looks only at its stop button, with no pause button, and refuses with
  // another text, title 提示 and the system-modal flag.
  forms::ListAppendRow(Main(), "超级列表框_组合列表", Row("1", "张三明"), true);
  forms::SetEnabled(Main(), "按钮_组合起名_停止", true);
  recorder_.Clear();
  DoubleClick(Main(), "超级列表框_组合列表");
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "请先停止当前起名操作");
  EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
  EXPECT_EQ(recorder_.Boxes()[0].flags, static_cast<unsigned>(platform::kMbSystemModal));
  EXPECT_EQ(Window(kDetail), nullptr);
  EXPECT_FALSE(DataExists("temp.html"));
  forms::SetEnabled(Main(), "按钮_组合起名_停止", false);
  DoubleClick(Main(), "超级列表框_组合列表");
  EXPECT_NE(Window(kDetail), nullptr);
  EXPECT_EQ(recorder_.Boxes().size(), 1u);
}

TEST_F(DetailTest, NothingHappensWithoutANamedSelectedRow) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  const std::string poems = "超级列表框_诗名列表";
  forms::ListAppendRow(Main(), poems, Row("1", "张三明"), false);
  DoubleClick(Main(), poems);  // no row selected
  // An inserted empty row at index 0 becomes the selected row; the filled row moves to index 1, as
  // used further down.
  forms::ListSelectRow(Main(), poems, forms::ListInsertRow(Main(), poems, 0));
  DoubleClick(Main(), poems);  // a row a run has not filled yet
  forms::ListAppendRow(Candidates(), CandidateList(), {"1", "张三明"}, true);
  DoubleClick(Candidates(), CandidateList());  // no line break: no family name
  forms::SetText(Main(), "编辑框_姓氏", "");
  forms::ListSelectRow(Main(), poems, 1);
  DoubleClick(Main(), poems);  // an empty family-name box

  EXPECT_EQ(Window(kDetail), nullptr);
  EXPECT_TRUE(recorder_.Boxes().empty());
  EXPECT_FALSE(DataExists("temp.html"));
  // None of the ignored double clicks adds a candidate row.
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 1);
}

TEST_F(DetailTest, WindowExistsOnceAndShowsEachNewRequest) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  forms::ListAppendRow(Main(), "超级列表框_高分起名", Row("1", "张三明"), true);
  DoubleClick(Main(), "超级列表框_高分起名");
  QWidget* first = Window(kDetail);
  ASSERT_NE(first, nullptr);
  // Moved away from tab 0 so that the later check proves a new request resets the current tab.
  DetailTabs()->setCurrentIndex(3);

  // The candidate window is shown modal; the detail window must not be
  // blocked by it, so it belongs to it while it is open.
  OnToolbarCommand(6);
  // In a candidate entry, the family name is the part before "\r\n".
  forms::ListAppendRow(Candidates(), CandidateList(), Row("1", "李\r\n明"), true);
  DoubleClick(Candidates(), CandidateList());

  EXPECT_EQ(Window(kDetail), first);
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) count += window->objectName() == QLatin1String(kDetail);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), QStringLiteral(u"李\r\n明姓名详细解释"));
  EXPECT_EQ(DetailTabs()->currentIndex(), 0);
  // 李明 has two characters, so the tabs of the third and fourth characters are hidden.
  EXPECT_EQ(VisibleTabs(), (std::vector<std::string>{"姓名详细解释", "李", "明", "", "", "姓氏起源"}));
  EXPECT_TRUE(Browser(kDetail, 1)->toPlainText().contains(QStringLiteral(u"李")));
  // Browser 4 showed 明 before; the new request leaves it empty until its tab becomes current.
  EXPECT_TRUE(Browser(kDetail, 4)->toPlainText().isEmpty());
  // It takes the user's clicks although the candidate window is modal.
  QTabBar* bar = DetailTabs()->tabBar();
  // A real mouse click on the window handle, rather than setCurrentIndex, shows that input reaches
  // the window while the modal candidate window is open.
  QTest::mouseClick(first->windowHandle(), Qt::LeftButton, {}, bar->mapTo(first, bar->tabRect(2).center()));
  QApplication::processEvents();
  EXPECT_EQ(DetailTabs()->currentIndex(), 2);
  EXPECT_TRUE(Browser(kDetail, 3)->toPlainText().contains(QStringLiteral(u"亮，清楚。")));
  // 李 has no family-name row: the page holds the name and empty sections.
  const std::string surname = ReadData("temp5.html");
  EXPECT_NE(surname.find("<title>百家姓_李</title>"), npos);
  // Nothing from the earlier 张 page remains in temp5.html.
  EXPECT_EQ(surname.find("出自黄帝之后。"), npos);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(DetailTest, PoemAndNicknameNamesBecomeCandidatesOnce) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  // A candidate that already exists, so the new rows are numbered 2 and 3.
  forms::ListAppendRow(Candidates(), CandidateList(), Row("1", "李\r\n明"), false);
  const struct {
    const char* list;
    const char* name;
    const char* entry;
  } lists[] = {{"超级列表框_诗名列表", "张三明", "张\r\n三明"}, {"超级列表框_小名列表", "张明", "张\r\n明"}};
  int expected = 1;
  for (const auto& list : lists) {
    forms::ListAppendRow(Main(), list.list, Row("7", list.name), true);
    DoubleClick(Main(), list.list);
    // The second double click on the same row adds nothing; each list gives one new candidate.
    DoubleClick(Main(), list.list);
    ++expected;
    ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), expected) << list.list;
    // The new candidate is numbered by its position in the candidate list, not by the source row's
    // 7.
    EXPECT_EQ(forms::ListGetColumn(Candidates(), CandidateList(), 0).back(), std::to_string(expected));
    // The entry joins the family name and the given name with "\r\n"; for example, 张三明 becomes
    // 张\r\n三明.
    EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), expected - 1, 1), list.entry);
    for (int column = 2; column <= 7; ++column) {
      EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), expected - 1, column), kRowValues[column - 2]);
    }
  }
  // Adding candidates does not show the candidate window.
  EXPECT_FALSE(Window("CandidateNamesWindow")->isVisible());
}

TEST_F(DetailTest, PagesEscapeTypedTextAndKeepDatabaseMarkup) {
  NameDataContent content;
  content.Add("MK_CNWord", {{"Id", 5}, {"汉字", "好"}, {"基本解释", "美；善。<BR>友爱。"}});
  content.Add("MK_百家姓", {{"Id", 2}, {"姓", "<&"}, {"聚集地", "<b>无</b>"}});
  ASSERT_TRUE(WriteNameData(content));
  Start();
  // Treated as one family-name character, the two bytes < and & still get one character page each
  // (temp1 and temp2), as checked below.
  forms::SetText(Main(), "编辑框_姓氏", "<&");  // two bytes, as one character counts
  forms::ListAppendRow(Main(), "超级列表框_组合列表", Row("1", "<&好"), true);
  forms::SetEnabled(Main(), "按钮_组合起名_停止", false);
  DoubleClick(Main(), "超级列表框_组合列表");

  ASSERT_NE(Window(kDetail), nullptr);
  EXPECT_NE(ReadData("temp1.html").find("<title>&lt;</title>"), npos);
  EXPECT_NE(ReadData("temp2.html").find("<title>&amp;</title>"), npos);
  const std::string good = ReadData("temp3.html");
  EXPECT_NE(good.find("<title>好</title>"), npos);
  // Markup stored in the database, such as <BR>, reaches the page unescaped.
  EXPECT_NE(good.find("美；善。<BR>友爱。"), npos);
  const std::string surname = ReadData("temp5.html");
  EXPECT_NE(surname.find("<title>百家姓_&lt;&amp;</title>"), npos);
  // The typed family name is found only in its escaped form, while the database's <b> markup at
  // the next check stays as written.
  EXPECT_EQ(surname.find("<&"), npos);
  EXPECT_NE(surname.find("<b>无</b>"), npos);
}

// The pages as the page view lays them out: the score page's tables 96 %
// wide, the family-name page 30 pixels in from every side, the character
// pages 2 pixels down and flush left.
TEST_F(DetailTest, PagesAreLaidOutAsTheirTemplatesSay) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  forms::ListAppendRow(Main(), "超级列表框_高分起名", Row("1", "张三明"), true);
  DoubleClick(Main(), "超级列表框_高分起名");
  ASSERT_NE(Window(kDetail), nullptr);
  // A page is loaded only when its tab becomes current, so each tab is visited once.
  for (int tab = 1; tab <= 5; ++tab) DetailTabs()->setCurrentIndex(tab);  // loads every page

  int tables = 0;
  // Each child frame of the score page must be a table; there are six, each 96 % wide and centred.
  for (QTextFrame* frame : Browser(kDetail, 1)->document()->rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    ++tables;
    EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 96)) << tables;
    EXPECT_EQ(table->format().alignment(), Qt::AlignHCenter) << tables;
  }
  EXPECT_EQ(tables, 6);

  const QTextDocument* surname = Browser(kDetail, 6)->document();
  ASSERT_TRUE(surname->toPlainText().contains(QStringLiteral(u"出自黄帝之后。")));
  for (QTextBlock block = surname->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.blockFormat().leftMargin(), 30);
    EXPECT_EQ(block.blockFormat().rightMargin(), 30);
  }
  EXPECT_EQ(surname->begin().blockFormat().topMargin(), 30);
  EXPECT_EQ(surname->lastBlock().blockFormat().bottomMargin(), 30);
  // Laid out, the heading (the family name) starts as far below the view's
  // top edge as it starts right of its left edge.
  DetailTabs()->setCurrentIndex(5);
  // Lets the view lay out the page before its cursor position is measured.
  QCoreApplication::processEvents();
  widgets::BrowserView* surname_view = Browser(kDetail, 6);
  // A cursor at the document's start marks where the heading is placed.
  const QRect heading = surname_view->cursorRect(QTextCursor(surname_view->document()));
  EXPECT_GE(heading.left(), 30);
  // A tolerance of 2 pixels between the heading's top and left offsets.
  EXPECT_NEAR(heading.top(), heading.left(), 2) << heading.top() << " from the top, " << heading.left() << " from the left";

  for (int number : {2, 3, 4}) {
    const QTextDocument* page = Browser(kDetail, number)->document();
    ASSERT_FALSE(page->rootFrame()->childFrames().isEmpty()) << number;
    // Browsers 2 to 4 hold the three character pages; each holds at least one frame and starts 2
    // pixels down with no left margin.
    EXPECT_EQ(page->begin().blockFormat().topMargin(), 2) << number;
    EXPECT_EQ(page->begin().blockFormat().leftMargin(), 0) << number;
  }
}

}  // namespace
