/*
 * Drives the main window's poem picker through the ModesWindowTest fixture. It covers the poet and
 * poem lists, the page written to temp.html and shown in the browser view, the tick boxes made
 * from a poem's characters, and the poem mode that builds names from the ticked ones. Each test
 * calls Start, then ShowPoemPicker, then OnUsePoemClicked before it touches the boxes, because the
 * boxes exist only after a poem is used. Boxes finds each box by the window and control names
 * recorded in PoemCharBoxes, so its order is PoemCharBoxes' order.
 */
#include <QCheckBox>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "engine/generation/generation_thread.h"
#include "engine/generation/poem_char_boxes.h"
#include "frame/split_characters.h"
#include "modes_window_fixture.h"
#include "widgets/browser_view.h"
#include "platform/qt_text.h"
#include "ui/generation/generation_start.h"
#include "ui/generation/poem_page.h"
#include "ui/generation/poem_picker.h"

namespace {

// The fixture database's one poem.
const std::string kPoem = "床前明月光，疑是地上霜。举头望明月，低头思故乡。";
// The poem without its two full-width commas and two full stops: twenty characters, one per tick
// box, compared in order with the boxes.
const std::string kPoemCharacters = "床前明月光疑是地上霜举头望明月低头思故乡";

class PoemPickerTest : public ModesWindowTest {
 protected:
  // The boxes of PoemCharBoxes, in list order.
  std::vector<QCheckBox*> Boxes() {
    std::vector<QCheckBox*> boxes;
    for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) {
      // The recorded names are GBK strings, so they pass through FromGbk before the Qt lookup; the
      // tests assert that each entry is non-null before using it.
      boxes.push_back(widgets::FindControlAs<QCheckBox>(platform::FromGbk(box.window), platform::FromGbk(box.control)));
    }
    return boxes;
  }
  // Holds the checked state of each box in the same order as Boxes, so two snapshots compare
  // element by element.
  std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (QCheckBox* box : Boxes()) ticks.push_back(box->isChecked());
    return ticks;
  }
};

TEST(PoemPage, PiecesInOrder) {
  // The page puts author:title in both the title and a bold heading followed by <br><br>, then
  // puts a <br> after each "。"; this text has two stops, so it ends in two <br>. In the second
  // case, an empty author and title leave only the ":", and the text is not escaped, so a<b> stays
  // as it is.
  EXPECT_EQ(PoemPage("李白", "静夜思", "床前明月光，疑是地上霜。举头望明月。"),
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>李白:静夜思"
            "</title></head><body><b>李白:静夜思</b><br><br>床前明月光，疑是地上霜。<br>举头望明月。<br></body><html>");
  // Without "。" the text stands unchanged.
  EXPECT_EQ(PoemPage("", "", "a<b>"), "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                      "charset=gb2312\"><title>:</title></head><body><b>:</b><br><br>a<b></body><html>");
}

TEST_F(PoemPickerTest, PickerListsPoetsAndPoemsAndShowsThePoem) {
  Start();
  ShowPoemPicker();
  // Showing the picker switches the first tab control to page 2 and fills the poet list from the
  // fixture's single poet; column 0 is a running number from 1 and column 1 is the name.
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹1"), 2);
  ASSERT_EQ(forms::ListRowCount(Main(), "超级列表框_诗人列表"), 1);
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗人列表", 0, 0), "1");
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗人列表", 0, 1), "李白");
  ASSERT_EQ(forms::ListRowCount(Main(), "超级列表框_诗词残"), 1);
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗词残", 0, 1), "静夜思");
  // The first poem is selected without a click, and that selection is what writes temp.html and
  // points the browser view at it below.
  EXPECT_EQ(forms::ListSelectedRow(Main(), "超级列表框_诗词残"), 0);

  EXPECT_EQ(ReadData("temp.html"), PoemPage("李白", "静夜思", kPoem));
  auto* view = widgets::FindControlAs<widgets::BrowserView>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"网页浏览框1"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Address().toStdString(), DataPath("temp.html"));
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral(u"疑是地上霜。")));
}

TEST_F(PoemPickerTest, UsingThePoemMakesOneTickableBoxPerCharacterWithoutOverlap) {
  Start();
  ShowPoemPicker();
  OnUsePoemClicked();
  // Using a poem moves the second tab control to page 1.
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹2"), 1);

  TextArray characters;
  SplitCharacters(kPoemCharacters, &characters);
  const std::vector<QCheckBox*> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 20u);  // 明 and 月 twice, 头 twice: a box per occurrence
  for (size_t i = 0; i < boxes.size(); ++i) {
    ASSERT_NE(boxes[i], nullptr);
    // Box texts are converted to GBK and compared with the split characters, so box i carries the
    // poem's i-th character.
    EXPECT_EQ(platform::ToGbk(boxes[i]->text()), characters[i]);
    // Ticked beforehand exactly when marked in 首字母 (床疑举低).
    const bool marked = characters[i] == "床" || characters[i] == "疑" || characters[i] == "举" || characters[i] == "低";
    EXPECT_EQ(boxes[i]->isChecked(), marked) << i;
    EXPECT_FALSE(boxes[i]->isHidden());
  }
  // Fifteen to a row; box 16 directly below box 1; no two overlap.
  EXPECT_EQ(boxes[15]->x(), boxes[0]->x());
  // The second row starts exactly where the first row's boxes end, one box height down, so there
  // is neither a gap nor an overlap between rows.
  EXPECT_EQ(boxes[15]->y(), boxes[0]->y() + boxes[0]->height());
  EXPECT_EQ(boxes[14]->y(), boxes[0]->y());
  // Box 14 is still on the first row, to the right of box 13; together with box 15 wrapping, this
  // fixes fifteen boxes per row.
  EXPECT_GT(boxes[14]->x(), boxes[13]->x());
  // Each box must be at least as wide as its size hint, and every pair is tested for overlap: 190
  // pairs for 20 boxes.
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i]->width(), boxes[i]->sizeHint().width());
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(boxes[i]->geometry().intersects(boxes[j]->geometry())) << i << " " << j;
    }
  }

  // Using the poem again replaces the boxes.
  OnUsePoemClicked();
  // A second use leaves twenty boxes, not forty: the panel then holds only these twenty plus its
  // template, so the earlier boxes were deleted, not hidden.
  EXPECT_EQ(PoemCharBoxes.size(), 20u);
  EXPECT_EQ(Boxes()[0]->parentWidget()->findChildren<QCheckBox*>().size(), 21);  // and the template
}

TEST_F(PoemPickerTest, SelectAllInvertAndClear) {
  Start();
  ShowPoemPicker();
  OnUsePoemClicked();
  // Starts from the poem's own ticks, so inversion is checked on a mixed pattern rather than on
  // all on or all off.
  const std::vector<bool> before = Ticks();
  OnInvertCharsClicked();
  std::vector<bool> inverted = before;
  // vector<bool>::flip negates every element, giving the expected state after one inversion; a
  // second inversion must bring back the original.
  inverted.flip();
  EXPECT_EQ(Ticks(), inverted);
  OnInvertCharsClicked();
  EXPECT_EQ(Ticks(), before);
  OnSelectAllCharsClicked();
  EXPECT_EQ(Ticks(), std::vector<bool>(20, true));
  OnClearCharsClicked();
  EXPECT_EQ(Ticks(), std::vector<bool>(20, false));
}

TEST_F(PoemPickerTest, WithoutASelectedPoemTheOldBoxesGoAndAMessageAsks) {
  Start();
  ShowPoemPicker();
  OnUsePoemClicked();
  // Row -1 clears the poem selection; the old boxes are still removed even though the use then
  // stops with a message.
  forms::ListSelectRow(Main(), "超级列表框_诗词残", -1);
  OnUsePoemClicked();
  EXPECT_EQ(PoemCharBoxes.size(), 0u);
  EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{"请选择一首诗词"});
  EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
  OnSelectAllCharsClicked();  // nothing to tick
}

TEST_F(PoemPickerTest, ALongPoemScrolls) {
  NameDataContent content;
  std::string long_poem;
  // Thirty copies of a ten-character line, punctuation aside, make 300 characters: twenty rows at
  // fifteen per row.
  for (int i = 0; i < 30; ++i) long_poem += "白日依山尽，黄河入海流。";
  content.Add("MK_Poet", {{"Id", 2}, {"Poet", "王之涣"}, {"OrderId", 0}});
  content.Add("MK_全唐诗", {{"Id", 2}, {"标题", "长诗"}, {"作者", "王之涣"}, {"内容", long_poem}, {"首字母", ""}});
  ASSERT_TRUE(WriteNameData(content));
  Start();
  ShowPoemPicker();
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗人列表", 0, 1), "王之涣");  // OrderId 0 comes first
  OnUsePoemClicked();
  ASSERT_EQ(PoemCharBoxes.size(), 300u);
  // The window is shown and pending events are run so the scroll area lays out its panel; only
  // then do the panel's rect and the scroll bar range mean anything.
  Window("TalvoRarUzuMain")->show();
  auto* scroll = widgets::FindControlAs<QScrollArea>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral("poemCharScroll"));
  ASSERT_NE(scroll, nullptr);
  QCoreApplication::processEvents();
  const QWidget* panel = scroll->widget();
  const QCheckBox* last = Boxes().back();
  EXPECT_TRUE(panel->rect().contains(last->geometry()));
  // A positive maximum shows the panel is taller than the visible area; the last box lying inside
  // the panel shows that the panel grew to hold every row.
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

// Holding Down in the poet list: the key presses arrive while a poet's poems
// are being listed. The last poet chosen wins: the selection, the current
// row, the poem list and the shown poem all belong to it.
TEST_F(PoemPickerTest, APoetChosenDuringAFillEndsWithEverythingShowingThatPoet) {
  NameDataContent content;
  const char* const poets[] = {"甲", "乙", "丙", "丁"};
  constexpr int kPoemsEach = 150;
  int id = 10;
  for (int p = 0; p < 4; ++p) {
    // Builds four poets with OrderId -10 to -7, each followed by its 150 poems, with ids counting
    // up from 10, so the poet ids are 10, 161, 312 and 463.
    content.Add("MK_Poet", {{"Id", id++}, {"Poet", poets[p]}, {"OrderId", p - 10}});
    for (int k = 0; k < kPoemsEach; ++k) {
      // Each poem's title is the poet's name plus k, and its text is the name plus "诗。", so every
      // row can be checked against the poet read back from the list.
      content.Add("MK_全唐诗", {{"Id", id++}, {"标题", std::string(poets[p]) + std::to_string(k)},
                                {"作者", poets[p]}, {"内容", std::string(poets[p]) + "诗。"}, {"首字母", ""}});
    }
  }
  ASSERT_TRUE(WriteNameData(content));
  Start();
  ShowPoemPicker();
  auto* list = widgets::FindControlAs<widgets::ReportListView>(QStringLiteral("TalvoRarUzuMain"),
                                                                 QStringLiteral(u"超级列表框_诗人列表"));
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 3; ++i) {
    // The events are posted, not sent: all three presses wait in the queue and are handled by the
    // processing loop below, mixed with the listings they start.
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
  }
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // the presses and the listings they queue

  const int current = list->currentIndex().row();
  // Three Downs from the first row end on row 3; the checks then read the poet from that row
  // rather than naming it.
  EXPECT_EQ(current, 3);
  EXPECT_EQ(forms::ListSelectedRow(Main(), "超级列表框_诗人列表"), current);
  const std::string poet = forms::ListGetCell(Main(), "超级列表框_诗人列表", current, 1);
  ASSERT_EQ(forms::ListRowCount(Main(), "超级列表框_诗词残"), kPoemsEach);
  for (int k = 0; k < kPoemsEach; ++k) {
    // Every poem row must belong to the final poet and be numbered 1 to 150, so no row from an
    // earlier, interrupted listing is left behind.
    EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗词残", k, 0), std::to_string(k + 1));
    EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗词残", k, 1), poet + std::to_string(k));
  }
  EXPECT_EQ(forms::ListSelectedRow(Main(), "超级列表框_诗词残"), 0);
  EXPECT_EQ(ReadData("temp.html"), PoemPage(poet, poet + "0", poet + "诗。"));
}

TEST_F(PoemPickerTest, ThePoemModeBuildsItsNamesFromTheTickedBoxes) {
  Start();
  forms::SetText(Main(), "编辑框_姓氏", "张");
  forms::SetCurrentIndex(Main(), "组合框_名字个数", 1);  // 二字
  forms::SetChecked(Main(), "单选框_诗词起名", true);
  ShowPoemPicker();
  OnUsePoemClicked();
  OnClearCharsClicked();
  Boxes()[2]->setChecked(true);  // 明, the one character of the fixture's dictionary
  // Adds a stale row to the result list, which the generation must clear.
  forms::ListAppendRow(Main(), "超级列表框_诗名列表", {"1", "old"}, false);

  OnPoemGenerateClicked();
  // Generation runs on GenerationThread; waiting while processing events lets its results reach
  // the list before the checks.
  GenerationThread.WaitProcessingEvents();
  // Pool 明 张: 明明 明张 张明 张张, of which only 明明 lacks the family name.
  ASSERT_EQ(forms::ListRowCount(Main(), "超级列表框_诗名列表"), 1);
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗名列表", 0, 0), "1");
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_诗名列表", 0, 1), "张明明");
  // A finished generation moves the second tab control to page 2.
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹2"), 2);
}

}  // namespace
