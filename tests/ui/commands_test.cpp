/*
 * Drives the main window's commands through the test fixture and checks what they leave behind.
 * The toolbar and mode menu refuse while a generate button is disabled, and the toolbar opens the
 * birth chart, candidate and name score windows with their fields filled. The mode radio buttons
 * set the status hint. Adding copies the selected row of the right-clicked list into the candidate
 * list, and deleting renumbers the rest. Candidate records are also checked on their own as they
 * are encoded and decoded. Each test starts with LoadStartWindow, reads state back through forms
 * calls and reads message boxes from recorder_.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "support/main_window_fixture.h"
#include "platform/qt_text.h"
#include "ui/lists/candidate_names_window.h"
#include "ui/main_window/candidate_record.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/lists/result_lists.h"

namespace {

TEST_F(MainWindowTest, ToolbarRefusesEveryCommandWhileARunIsActive) {
  LoadStartWindow();
  // Page 3 is chosen first, so the check at the end shows that no refused command switched the
  // page.
  forms::SetCurrentIndex(Main(), "高级选择夹1", 3);
  for (const char* generate : {"按钮_再生成一次", "按钮_超吉生成", "按钮_组合起名"}) {
    forms::SetEnabled(Main(), generate, false);  // what a run of that mode does
    // Positions 0, 1, 2 and 6 each get the same single box. The recorder is cleared for each
    // position, so exactly one box is expected every time.
    for (int position : {0, 1, 2, 6}) {
      recorder_.Clear();
      OnToolbarCommand(position);
      ASSERT_EQ(recorder_.Boxes().size(), 1u) << generate << " " << position;
      EXPECT_EQ(recorder_.Boxes()[0].text, "请先停止当前的起名操作才能选择其它模式");
      EXPECT_EQ(recorder_.Boxes()[0].title, "信息");
      EXPECT_EQ(recorder_.Boxes()[0].flags, 0u);
    }
    OnModeMenuSelected();  // the menu refuses as well
    // Two boxes: the one for position 6 and the menu's own, because the recorder was last cleared
    // before position 6.
    EXPECT_EQ(recorder_.Boxes().size(), 2u);
    forms::SetEnabled(Main(), generate, true);
  }
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹1"), 3);
  EXPECT_FALSE(Window("BirthChartWindow")->isVisible());
  EXPECT_FALSE(Window("CandidateNamesWindow")->isVisible());

  recorder_.Clear();
  // With every generate button enabled again, position 0 switches to page 0 and shows no box.
  OnToolbarCommand(0);
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹1"), 0);
  OnToolbarCommand(5);  // a separator: nothing
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(MainWindowTest, ToolbarShowsTheBirthChartAndCandidateWindows) {
  WriteConfig("[设置]\r\n姓氏=李\r\n评分名字=明\r\n");
  LoadStartWindow();
  forms::SetCurrentIndex(Main(), "组合框_分钟", 30);
  OnToolbarCommand(2);
  OnToolbarCommand(2);  // twice: no doubled items
  QWidget* chart = Window("BirthChartWindow");
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->parentWidget(), Window("TalvoRarUzuMain"));
  EXPECT_EQ(forms::GetText("BirthChartWindow", "透明标签_起名日期"), "2014年1月1日0时");
  auto* years = widgets::FindControlAs<QComboBox>(QStringLiteral("BirthChartWindow"), QStringLiteral(u"组合框_八字年份"));
  ASSERT_NE(years, nullptr);
  // The year box holds 90 entries, with the current one at 2014.
  EXPECT_EQ(years->count(), 90);
  EXPECT_EQ(years->currentText(), QStringLiteral("2014"));
  EXPECT_EQ(forms::GetText("BirthChartWindow", "组合框_八字时间"), "0");

  OnNameRecordsMenuSelected();
  QWidget* candidates = Window("CandidateNamesWindow");
  EXPECT_TRUE(candidates->isVisible());
  EXPECT_TRUE(candidates->isModal());
  candidates->close();  // closing only hides it
  EXPECT_FALSE(candidates->isVisible());
  // Window returns the same widget after the close, so closing did not destroy it.
  EXPECT_EQ(Window("CandidateNamesWindow"), candidates);

  // Position 4 fills the name score boxes from 评分名字 and 姓氏 in the config written at the start of
  // this test.
  OnToolbarCommand(4);
  EXPECT_EQ(forms::GetText("NameScoreWindow", "编辑框_评分名字"), "明");
  EXPECT_EQ(forms::GetText("NameScoreWindow", "编辑框_评分姓氏"), "李");
  EXPECT_EQ(forms::GetText("NameScoreWindow", "组合框_评分年份"), "2014");
}

TEST_F(MainWindowTest, ModeRadioButtonsSetTheStatusHint) {
  LoadStartWindow();
  widgets::FindControlAs<QRadioButton>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"单选框_起小名"))->click();
  EXPECT_EQ(forms::GetText(Main(), "状态条1"), "小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑");
  widgets::FindControlAs<QRadioButton>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"单选框_超吉起名"))->click();
  EXPECT_EQ(forms::GetText(Main(), "状态条1"), "系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名");
}

TEST_F(MainWindowTest, AddToCandidatesCopiesFromTheRightClickedList) {
  LoadStartWindow();
  const std::string high = "超级列表框_高分起名", combination = "超级列表框_组合列表";
  forms::ListAppendRow(Main(), high, {"1", "张一二", "1", "2", "3", "4", "5", "90"}, false);
  forms::ListAppendRow(Main(), combination, {"1", "张三丰", "20", "25", "火金", "7,8,9,10,11", "金金金", "95"}, false);
  forms::ListSelectRow(Main(), high, 0);
  forms::ListSelectRow(Main(), combination, 0);
  forms::SetChecked(Main(), "单选框_超吉起名", true);  // the radio buttons name another list
  forms::SetText(Main(), "编辑框_姓氏", "张");

  // The right click decides which list the menu acts on. The combination list is used here even
  // though the checked radio button names the 超吉 list.
  OnCombinationListRightClicked();
  OnAddToCandidatesSelected();
  OnAddToCandidatesSelected();  // the same row twice: one candidate
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 1);
  // The name cell is split after the family name from 编辑框_姓氏 with "\r\n". Column 0 holds the
  // candidate's number.
  const std::vector<std::string> expected = {"1", "张\r\n三丰", "20", "25", "火金", "7,8,9,10,11", "金金金", "95"};
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 0, column), expected[column]);
  }

  // A four-byte family name keeps four bytes.
  forms::ListSetCell(Main(), high, 0, 1, "欧阳明哲");
  forms::SetText(Main(), "编辑框_姓氏", "欧阳");
  OnHighScoreListRightClicked();
  OnAddToCandidatesSelected();
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 1), "欧阳\r\n明哲");
  // The new candidate is numbered 2, after the single row already there.
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 0), "2");

  // No selected row in the right-clicked list: nothing is added.
  forms::ListSelectRow(Main(), high, -1);
  OnAddToCandidatesSelected();
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 2);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(MainWindowTest, DeletingACandidateRenumbersTheRest) {
  LoadStartWindow();
  for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) {
    // Column 0 gets a placeholder "x", so any number seen later must come from the renumbering.
    forms::ListAppendRow(Candidates(), CandidateList(), {"x", std::string("张\r\n") + name}, false);
  }
  OnDeleteCandidateSelected();  // no selection: nothing
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 5);
  forms::ListSelectRow(Candidates(), CandidateList(), 1);
  OnDeleteCandidateSelected();
  ASSERT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 4);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), row, 0), std::to_string(row + 1));
  }
  // Row 1 now holds what was row 2, since 乙 at row 1 was the one deleted.
  EXPECT_EQ(forms::ListGetCell(Candidates(), CandidateList(), 1, 1), "张\r\n丙");
}

TEST(CandidateRecord, EncodesAndDecodes) {
  // "\r\n" in the name becomes one blank, fields are joined by ";" and the record ends with "|".
  EXPECT_EQ(EncodeCandidateRecord({"欧阳\r\n明哲", "28", "40", "土木", "1,2,3,4,5", "金土火", "93"}),
            "欧阳 明哲;28;40;土木;1,2,3,4,5;金土火;93|");
  EXPECT_TRUE(DecodeCandidateRecords("").empty());
  // A space comes back as a line break, wherever it stands.
  auto rows = DecodeCandidateRecords("张 三 丰;1|");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "张\r\n三\r\n丰");
  // Extra fields are dropped; empty records between two "|" give empty rows.
  rows = DecodeCandidateRecords("A;1;2;3;4;5;6;7;8||B");
  // Three rows come back: the first keeps its first seven fields (A and 1 to 6) and drops 7 and 8,
  // the empty record between the two "|" gives an empty row, and B follows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][6], "6");
  EXPECT_EQ(rows[1][0], "");
  EXPECT_EQ(rows[2][0], "B");
  // A trail byte equal to "|" does not split.
  rows = DecodeCandidateRecords("\xB0\x7C|x|");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "\xB0\x7C");
  EXPECT_EQ(rows[1][0], "x");
}

// Every column is written as the name is: a line break of any kind becomes
// one blank, so a record never ends the settings line it is stored on.
TEST(CandidateRecord, LineBreaksInAnyColumnAreWrittenAsBlanks) {
  struct Case {
    CandidateFields fields;
    std::string record;
  };
  // In the third case a lone "\n" or "\r" and a "\r\n" each count as one break. So "张\n\r\n三"
  // gives two blanks and "e\r\r\nf" gives "e  f".
  const Case cases[] = {
      // Records without a line break keep their bytes, blanks and all.
      {{"欧阳 明哲", "28", "40", "土 木", "1,2,3,4,5", "金土火", " 93 "}, "欧阳 明哲;28;40;土 木;1,2,3,4,5;金土火; 93 |"},
      {{"张\r\n三", "1", "2", "3", "4", "5\r\n6", "90"}, "张 三;1;2;3;4;5 6;90|"},
      {{"张\n\r\n三", "a\rb", "c\nd", "\r\n", "e\r\r\nf", "", "\n"}, "张  三;a b;c d; ;e  f;; |"},
  };
  for (const Case& c : cases) {
    const std::string record = EncodeCandidateRecord(c.fields);
    EXPECT_EQ(record, c.record);
    // Beyond the exact bytes, no "\r" or "\n" may remain anywhere in the record.
    EXPECT_EQ(record.find_first_of("\r\n"), std::string::npos);
  }
}

}  // namespace

namespace {

// A real right click below the rows of `list` (in `window`), its menu closed.
void RightClickBesideTheRows(widgets::ReportListView* list) {
  list->Model()->Commit();
  // The point is centred and five pixels above the bottom of the viewport. With three rows it lies
  // below the last row, as the next line asserts.
  const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 5);
  ASSERT_FALSE(list->indexAt(below).isValid());
  QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, below);
  // The right click opens the context menu, which is closed so that the next step does not run
  // under an open popup.
  if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

}  // namespace

TEST_F(MainWindowTest, RightClickBesideTheRowsLeavesNoRowForTheMenu) {
  LoadStartWindow();
  struct ListCase {
    std::string window, list;
    std::string radio;  // the mode button that shows the list's page ("": its own window)
    std::function<void()> menu_command;  // what the menu's item does with the selected row
  };
  const ListCase cases[] = {
      {Main(), "超级列表框_高分起名", "单选框_高分起名", &OnAddToCandidatesSelected},
      {Main(), "超级列表框_超吉起名", "单选框_超吉起名", &OnAddToCandidatesSelected},
      {Main(), "超级列表框_组合列表", "单选框_组合起名", &OnAddToCandidatesSelected},
      {Candidates(), CandidateList(), "", &OnDeleteCandidateSelected},
  };
  // A family name must be set so that adding a candidate can split the name.
  forms::SetText(Main(), "编辑框_姓氏", "张");
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.list);
    auto* list = widgets::FindControlAs<widgets::ReportListView>(platform::FromGbk(c.window), platform::FromGbk(c.list));
    ASSERT_NE(list, nullptr);
    list->window()->show();
    if (!c.radio.empty()) {
      widgets::FindControlAs<QRadioButton>(platform::FromGbk(Main()), platform::FromGbk(c.radio))->click();
    }
    for (const char* name : {"张一二", "张三丰", "张四五"}) {
      // The main window's lists get the whole name. The candidate list gets "张\r\n" followed by
      // the name with its first two bytes (张) skipped, e.g. "张一二" gives "一二".
      forms::ListAppendRow(c.window, c.list, {"1", c.window == Main() ? name : std::string("张\r\n") + (name + 2),
                                              "1", "2", "3", "4", "5", "90"}, false);
    }
    list->Model()->Commit();
    // A left click at the centre of row 1, column 1 selects row 1 before the right click clears
    // it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->Model()->index(1, 1)).center());
    ASSERT_EQ(forms::ListSelectedRow(c.window, c.list), 1);

    RightClickBesideTheRows(list);
    EXPECT_EQ(forms::ListSelectedRow(c.window, c.list), -1);
    // The count is taken before the command runs. An unchanged count means the command found no
    // row, both for adding and for deleting.
    const int candidates = forms::ListRowCount(Candidates(), CandidateList());
    c.menu_command();
    EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), candidates);
    // Only a separate window is hidden again. The main window stays up for the remaining cases.
    if (c.window != Main()) list->window()->hide();
  }
  EXPECT_TRUE(recorder_.Boxes().empty());
}
