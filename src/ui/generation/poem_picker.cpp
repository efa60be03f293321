#include "ui/generation/poem_picker.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "controls/main_window_controls.h"
#include "engine/generation/poem_char_boxes.h"
#include "engine/page_file.h"
#include "engine/page_template.h"
#include "frame/find_text.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "widgets/browser_view.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "store/name_database.h"
#include "ui/generation/poem_page.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

constexpr int kPoemCharsPage = 1;
constexpr int kPoemPickerPage = 2;
constexpr char kPoemPageFile[] = "temp.html";
constexpr char kChoosePoem[] = "请选择一首诗词";
constexpr char kHintTitle[] = "提示";

// MK_Poet and MK_全唐诗 columns.
constexpr int kPoetColumn = 1;
constexpr int kTitleColumn = 1;
constexpr int kContentColumn = 3;
constexpr int kMarksColumn = 4;

// The layout of the character boxes.
constexpr int kBoxesPerRow = 15;
constexpr int kMinBoxWidth = 40;
constexpr int kMinBoxHeight = 20;
constexpr int kPanelMargin = 6;

// Box names are never given twice in a process: a generation run that still
// holds the names of destroyed boxes must not find new boxes under them.
int nextBoxSerial = 1;

QString Name(const std::string& gbk) { return platform::FromGbk(gbk); }

// The caption of column 1 of `list`'s selected row ("" without one).
std::string SelectedCell(const std::string& list) {
  return forms::ListGetCell(kMainWindow, list, forms::ListSelectedRow(kMainWindow, list), 1);
}

// Appends one numbered row per result row, column 1 from `column`, letting
// the window handle its events after each; stops early once `given_up`
// returns true. An empty result has no row to read; a row that is not whole
// is not listed (after a give-up no row follows).
void FillNumberedList(const std::string& list, Statement stmt, int column,
                      const std::function<bool()>& given_up = [] { return false; }) {
  int number = 1;
  for (bool on_row = NameDatabase.DataCount(stmt) > 0; on_row && !given_up(); on_row = NameDatabase.NextRow(stmt)) {
    std::string text = NameDatabase.ColumnText(stmt, column);
    if (!NameDatabase.RowWhole(stmt)) continue;
    forms::ListAppendRow(kMainWindow, list, {std::to_string(number++), std::move(text)}, false);
    forms::ProcessEvents();
  }
}

// Lists the poems of `poet` in the poem list, replacing what it held; gives
// up half-way once `given_up` returns true.
void ListPoemsOf(const std::string& poet, const std::function<bool()>& given_up) {
  static const std::string kSql = "select * from MK_全唐诗 where 作者=?";
  Statement stmt = NameDatabase.Query(kSql, {SqlValue::Text(poet)});
  forms::ListClear(kMainWindow, kPoemTitles);
  FillNumberedList(kPoemTitles, stmt, kTitleColumn, given_up);
  NameDatabase.Finalize(stmt);
}

// Set while the poems of a poet are being listed; `poetChosenAgain` once
// another poet was chosen meanwhile.
bool listingPoems = false;
bool poetChosenAgain = false;

void DestroyPoemCharBoxes() {
  for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) {
    delete qobject_cast<QWidget*>(widgets::FindControl(Name(box.window), Name(box.control)));
  }
  PoemCharBoxes.Clear();
}

}  // namespace

QGroupBox* BuildPoemCharGroup() {
  auto* group = new QGroupBox;
  group->setObjectName(platform::FromGbk(kPoemCharGroup));
  group->setMinimumHeight(300);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* scroll = new QScrollArea;
  scroll->setObjectName(Name(kPoemCharScroll));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* panel = new QWidget;
  panel->setObjectName(Name(kPoemCharPanel));
  auto* template_box = new QCheckBox(panel);
  template_box->setObjectName(Name(kPoemCharTemplate));
  template_box->hide();  // the pattern of the character boxes
  scroll->setWidget(panel);
  layout->addWidget(scroll);
  return group;
}

void FillPoetList() {
  static const std::string kSql = "select * from MK_Poet order by OrderId ASC";
  Statement stmt = NameDatabase.Query(kSql);
  forms::ListClear(kMainWindow, kPoetList);
  FillNumberedList(kPoetList, stmt, kPoetColumn);
  NameDatabase.Finalize(stmt);
}

void ShowPoemPicker() {
  FillPoetList();
  forms::ListSelectRow(kMainWindow, kPoetList, 0);
  OnPoetSelected();
  forms::SetCurrentIndex(kMainWindow, kMainTabs, kPoemPickerPage);
}

void OnPoetListChanged() { OnPoetSelected(); }

void OnPoetSelected() {
  // A poet chosen while another's poems are listed (the listing handles the
  // window's events) starts the listing over for the poet then selected, so
  // the last choice is the one listed and shown.
  if (listingPoems) {
    poetChosenAgain = true;
    return;
  }
  listingPoems = true;
  do {
    poetChosenAgain = false;
    ListPoemsOf(SelectedCell(kPoetList), [] { return poetChosenAgain; });
  } while (poetChosenAgain);
  listingPoems = false;
  forms::ListSelectRow(kMainWindow, kPoemTitles, 0);
}

void OnPoemListChanged() { OnPoemSelected(); }

void OnPoemSelected() {
  static const std::string kSql = "select * from MK_全唐诗 where 标题=?";
  const std::string title = SelectedCell(kPoemTitles);
  // The first poem of that title, whoever wrote it; the heading names the
  // selected poet all the same.
  Statement stmt = NameDatabase.Query(kSql, {SqlValue::Text(title)});
  const std::string page = PoemPage(SelectedCell(kPoetList), title, NameDatabase.ColumnText(stmt, kContentColumn));
  WritePageFile(kPoemPageFile, page);
  NameDatabase.Finalize(stmt);
  auto* view = widgets::FindControlAs<widgets::BrowserView>(Name(kMainWindow), platform::FromGbk(kPoemView));
  if (view != nullptr) view->Navigate(platform::FromPath(DataFilePath(kPoemPageFile)));
}

bool OnPoemBrowserContextMenu() { return false; }

void OnUsePoemClicked() {
  DestroyPoemCharBoxes();
  const int row = forms::ListSelectedRow(kMainWindow, kPoemTitles);
  if (row < 0) {
    ShowMessage(kChoosePoem, platform::kMbOk, kHintTitle);
    return;
  }
  static const std::string kSql = "select * from MK_全唐诗 where 标题=?";
  Statement stmt = NameDatabase.Query(kSql, {SqlValue::Text(forms::ListGetCell(kMainWindow, kPoemTitles, row, 1))});
  std::string content = NameDatabase.ColumnText(stmt, kContentColumn);
  std::string marks = NameDatabase.ColumnText(stmt, kMarksColumn);
  if (!NameDatabase.RowWhole(stmt)) content = marks = "";  // as without a row
  NameDatabase.Finalize(stmt);
  ReplaceAll(&content, "，", "");
  ReplaceAll(&content, "。", "");
  TextArray characters;
  SplitCharacters(content, &characters);

  auto* template_box = widgets::FindControlAs<QCheckBox>(Name(kMainWindow), Name(kPoemCharTemplate));
  if (template_box == nullptr) return;
  QWidget* panel = template_box->parentWidget();
  std::vector<PoemCharBox> boxes;
  std::vector<QWidget*> widgets;
  for (const std::string& character : characters) {
    auto* box = new QCheckBox(panel);
    box->setFont(template_box->font());
    box->setObjectName(Name(kPoemCharTemplate) + QLatin1Char('_') + QString::number(nextBoxSerial++));
    box->show();
    box->setText(Name(character));
    box->setChecked(ContainsText(marks, character));
    boxes.push_back({kMainWindow, platform::ToGbk(box->objectName())});
    widgets.push_back(box);
  }
  PoemCharBoxes.Replace(std::move(boxes));
  LayoutPoemCharBoxes(widgets);
  forms::SetCurrentIndex(kMainWindow, kPoemTabs, kPoemCharsPage);
}

void LayoutPoemCharBoxes(const std::vector<QWidget*>& boxes) {
  if (boxes.empty()) return;
  int width = kMinBoxWidth;
  int height = kMinBoxHeight;
  for (QWidget* box : boxes) {
    const QSize hint = box->sizeHint();
    width = std::max(width, hint.width());
    height = std::max(height, hint.height());
  }
  const int count = static_cast<int>(boxes.size());
  for (int i = 1; i <= count; ++i) {
    const int row = (i - 1) / kBoxesPerRow;
    const int column = i - kBoxesPerRow * row;
    boxes[i - 1]->setGeometry(kPanelMargin + (column - 1) * width, kPanelMargin + row * height, width, height);
    boxes[i - 1]->update();
  }
  const int rows = (count + kBoxesPerRow - 1) / kBoxesPerRow;
  QWidget* panel = boxes.front()->parentWidget();
  if (panel != nullptr) {
    panel->setMinimumSize(2 * kPanelMargin + std::min(count, kBoxesPerRow) * width, 2 * kPanelMargin + rows * height);
  }
}

void OnSelectAllCharsClicked() {
  for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) forms::SetChecked(box.window, box.control, true);
}

void OnInvertCharsClicked() {
  for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) {
    forms::SetChecked(box.window, box.control, !forms::IsChecked(box.window, box.control));
  }
}

void OnClearCharsClicked() {
  for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) forms::SetChecked(box.window, box.control, false);
}
