// The pages of the main window's tab control 高级选择夹1.
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/main_window_controls.h"
#include "widgets/browser_view.h"
#include "widgets/flow_layout.h"
#include "platform/qt_text.h"
#include "ui/generation/element_filter_masters.h"
#include "ui/web/english_pronunciation.h"
#include "ui/generation/generation_char_window.h"
#include "ui/generation/generation_controls.h"
#include "ui/generation/generation_start.h"
#include "ui/generation/list_exports.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/mode_buttons.h"
#include "ui/lists/name_list_details.h"
#include "ui/generation/poem_picker.h"
#include "ui/lists/result_lists.h"
#include "ui/widget_factory.h"

using namespace main_controls;

namespace {

// A label that acts as a link: releasing the left button over it runs its
// handler.
class LinkLabel : public QLabel {
 public:
  // The pointing-hand cursor is the only visual sign that the label can be clicked.
  LinkLabel(const QString& text, Handler released) : QLabel(text), released_(released) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first; the handler fires only for a left release inside the label, so
    // pressing and moving off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) released_();
  }

 private:
  Handler released_;
};

// A group box whose left-button press runs a handler.
class PressGroup : public QGroupBox {
 public:
  // Made without a title; the press handler is all it adds to QGroupBox.
  PressGroup(Handler pressed) : pressed_(pressed) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QGroupBox::mousePressEvent(event);
    // Runs on the press, not on the release, after the base handling.
    if (event->button() == Qt::LeftButton) pressed_();
  }

 private:
  Handler pressed_;
};

QLabel* Title(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  // Six points above the label's default size and bold; every page heading uses it.
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Widgets that stay together on one line of a wrapping row.
QWidget* Field(std::initializer_list<QWidget*> widgets) {
  // Zero margins let a field line up with the widgets around it; the horizontal layout keeps its
  // widgets side by side.
  auto* field = new QWidget;
  auto* layout = new QHBoxLayout(field);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  return field;
}

// A row of widgets, left-aligned.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
  QWidget* row = Field(widgets);
  // The cast holds because Field always installs a QHBoxLayout; the trailing stretch takes the
  // spare width and keeps the widgets at the left.
  static_cast<QHBoxLayout*>(row->layout())->addStretch();
  return row;
}

// A row of fields, left-aligned, that goes on in a further line where the
// width runs out.
QWidget* WrappingRow(std::initializer_list<QWidget*> fields) {
  auto* row = new QWidget;
  // The flow layout decides where the row wraps; margins are zeroed as in Field.
  auto* layout = new widgets::FlowLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* field : fields) layout->addWidget(field);
  return row;
}

QWidget* Column(std::initializer_list<QWidget*> widgets, int stretch_last = 1) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  int i = 0;
  const int count = static_cast<int>(widgets.size());
  // Only the last widget gets a stretch factor: with three widgets i reaches 3 on the last, which
  // gets stretch_last (1 unless given) while the others get 0, so the last takes the spare height.
  for (QWidget* widget : widgets) layout->addWidget(widget, ++i == count ? stretch_last : 0);
  return page;
}

// Shared by the three lists that have a right-click handler; the poem and nickname lists use a
// title without the right-click hint.
const QString kListGroupWithCandidates =
    QStringLiteral(u"姓名列表(双击姓名可查看详细解释,右键单击可添加到备选名字)");

}  // namespace

QWidget* MainWindow::BuildModePage() {
  // Pressing the group's background runs OnModeGroupPressed, which does nothing.
  auto* group = new PressGroup(&OnModeGroupPressed);
  group->setObjectName(platform::FromGbk(kModeGroup));
  auto* grid = new QVBoxLayout(group);

  auto* surname = new QLineEdit;
  surname->setObjectName(platform::FromGbk(kSurnameBox));
  // Fixed at 70 pixels, so the field keeps its size whichever way the row wraps.
  surname->setFixedWidth(70);
  // Releasing the left button on this label runs OnGenerationCharLabelReleased; the grey text sets
  // it apart from the plain labels.
  auto* generation_label = new LinkLabel(QStringLiteral(u"▽设置辈份(指定字)"), &OnGenerationCharLabelReleased);
  generation_label->setObjectName(platform::FromGbk(kGenerationCharLabel));
  generation_label->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
  // Two rows, each wrapping between its fields when the window is narrow.
  grid->addWidget(WrappingRow(
      {Field({new QLabel(QStringLiteral(u"姓氏:")), surname}),
       Field({new QLabel(QStringLiteral(u"性别:")),
              NamedCombo(kSexCombo, {QStringLiteral(u"男"), QStringLiteral(u"女")})}),
       Field({new QLabel(QStringLiteral(u"名字个数:")),
              NamedCombo(kNameLengthCombo, {QStringLiteral(u"一字"), QStringLiteral(u"二字")})}),
       generation_label,
       Field({new QLabel(QStringLiteral(u"公历出生日期(即阳历):")), NamedCombo(kYearCombo),
              new QLabel(QStringLiteral(u"年")), NamedCombo(kMonthCombo),
              new QLabel(QStringLiteral(u"月")), NamedCombo(kDayCombo),
              new QLabel(QStringLiteral(u"日")), NamedCombo(kHourCombo),
              new QLabel(QStringLiteral(u"时")), NamedCombo(kMinuteCombo),
              new QLabel(QStringLiteral(u"分"))})}));

  // Parented to the group box; QButtonGroup is exclusive by default, so checking one mode unchecks
  // the others.
  auto* modes = new QButtonGroup(group);
  QRadioButton* radios[] = {
      NamedRadio(kClassicRadio, QStringLiteral(u"经典起名"), &OnClassicModeClicked),
      NamedRadio(kHighScoreRadio, QStringLiteral(u"高分起名"), &OnHighScoreModeClicked),
      NamedRadio(kSuperAuspiciousRadio, QStringLiteral(u"超吉起名(五行起名)"),
                 &OnSuperAuspiciousModeClicked),
      NamedRadio(kCombinationRadio, QStringLiteral(u"组合起名"), &OnCombinationModeClicked),
      NamedRadio(kPoemRadio, QStringLiteral(u"诗词起名"), &OnPoemModeClicked),
      NamedRadio(kNicknameRadio, QStringLiteral(u"起小名"), &OnNicknameModeClicked),
      NamedRadio(kEnglishRadio, QStringLiteral(u"起英文名"), &OnEnglishModeClicked)};
  // 经典起名 is the mode checked at start.
  radios[0]->setChecked(true);
  QPushButton* start = NamedButton(kStartButton, QStringLiteral(u"开始起名"), &OnStartNamingClicked);
  // The start button is created disabled.
  start->setEnabled(false);
  for (QRadioButton* radio : radios) modes->addButton(radio);
  // The label, the seven radios in array order and the start button share one wrapping row.
  grid->addWidget(WrappingRow({new QLabel(QStringLiteral(u"请选择起名模式:")), radios[0], radios[1], radios[2],
                               radios[3], radios[4], radios[5], radios[6], start}));

  auto* browser = new widgets::BrowserView;
  browser->setObjectName(platform::FromGbk(kStartPageBrowser));
  // The browser is last, so it takes the page's spare height below the group.
  return Column({group, browser});
}

QWidget* MainWindow::BuildHighScorePage() {
  // Stop starts disabled; generate, pause and export start enabled.
  QPushButton* stop = NamedButton(kHighScoreStop, QStringLiteral(u"停止"), &OnHighScoreStopClicked);
  stop->setEnabled(false);
  // 生成名字 carries kHighScoreAgain, one of the buttons OnToolbarCommand tests: while it is disabled,
  // the toolbar and the first menu refuse.
  return Column(
      {Row({Title(QStringLiteral(u"高 分 模 式")),
            NamedButton(kHighScoreAgain, QStringLiteral(u"生成名字"), &OnHighScoreGenerateClicked),
            NamedButton(kHighScorePause, QStringLiteral(u"暂停"), &OnHighScorePauseClicked), stop,
            NamedButton(kHighScoreExport, QStringLiteral(u"导出列表"), &OnHighScoreExportClicked),
            NamedCheck(kHighScoreNamesOnly, QStringLiteral(u"只导出姓名和评分"))}),
       Group(kListGroupWithCandidates, NamedList(kHighScoreList, NameListColumns(),
                                                 &OnHighScoreListDoubleClicked, &OnHighScoreListRightClicked))});
}

QWidget* MainWindow::BuildPoemPage() {
  // Unlike the main tab control, this one keeps its tab bar, so its three tabs can be chosen by
  // clicking.
  auto* tabs = new QTabWidget;
  tabs->setObjectName(platform::FromGbk(kPoemTabs));

  auto* poets = NamedList(kPoetList,
                          {{QStringLiteral(u"编号"), 50}, {QStringLiteral(u"诗人"), 80}});
  // Queued: the poet's poems are listed once the list has finished its own
  // change (the listing lets the window handle events, and a key press
  // handled inside the list's selection signal would act on a half-made
  // change).
  connect(poets, &widgets::ReportListView::selectedRowChanged, poets, [] { OnPoetListChanged(); },
          Qt::QueuedConnection);
  // A click on a row (the first half of a double click) and Return on it.
  connect(poets, &widgets::ReportListView::clicked, [] { OnPoetSelected(); });
  connect(poets, &widgets::ReportListView::returnPressed, [] { OnPoetSelected(); });
  auto* poems = NamedList(kPoemTitles,
                          {{QStringLiteral(u"编号"), 50}, {QStringLiteral(u"诗词标题"), 160}});
  // Connected directly, unlike the poet list's queued selection signal.
  connect(poems, &widgets::ReportListView::selectedRowChanged, [] { OnPoemListChanged(); });
  connect(poems, &widgets::ReportListView::clicked, [] { OnPoemSelected(); });
  connect(poems, &widgets::ReportListView::returnPressed, [] { OnPoemSelected(); });
  auto* poem_view = new widgets::BrowserView;
  poem_view->setObjectName(platform::FromGbk(kPoemView));
  // The poem view's context menu goes through OnPoemBrowserContextMenu.
  poem_view->SetContextMenuHook(&OnPoemBrowserContextMenu);
  auto* choose = new QWidget;
  auto* choose_layout = new QHBoxLayout(choose);
  // The two lists are capped at 170 and 250 pixels wide, so the extra width goes to the poem
  // view's column, which gets stretch 1 in this row.
  poets->setMaximumWidth(170);
  poems->setMaximumWidth(250);
  choose_layout->addWidget(poets);
  choose_layout->addWidget(poems);
  // A stretch_last of 0 gives the poem view and its button no stretch factor inside the column.
  choose_layout->addWidget(Column({poem_view, NamedButton(kUsePoemButton, QStringLiteral(u"使用此诗词"),
                                                          &OnUsePoemClicked)},
                                  0),
                           1);
  tabs->addTab(choose, QStringLiteral(u"选取诗词"));

  QGroupBox* characters = BuildPoemCharGroup();  // holds the template 选择框1
  // The character group sits over a row of select-all, invert, clear and generate buttons, again
  // with no stretch factor.
  tabs->addTab(Column({characters,
                       Row({NamedButton(kSelectAllCharsButton, QStringLiteral(u"全选"), &OnSelectAllCharsClicked),
                            NamedButton(kInvertCharsButton, QStringLiteral(u"反选"), &OnInvertCharsClicked),
                            NamedButton(kClearCharsButton, QStringLiteral(u"全清"), &OnClearCharsClicked),
                            NamedButton(kPoemGenerate, QStringLiteral(u"生成"),
                                        &OnPoemGenerateClicked)})},
                      0),
               QStringLiteral(u"诗词取名"));

  // The generated names have a double-click handler only, with no right-click handler, hence the
  // shorter group title.
  tabs->addTab(Column({Group(QStringLiteral(u"姓名列表(双击姓名可查看详细解释)"),
                             NamedList(kPoemList, NameListColumns(),
                                       &OnPoemNameListDoubleClicked))}),
               QStringLiteral(u"生成名字"));
  // The inner tab control itself is the page added to 高级选择夹1.
  return tabs;
}

QWidget* MainWindow::BuildCombinationPage() {
  // Preset with a fixed string of characters that the user may edit before generating.
  auto* characters = new QLineEdit(QStringLiteral(u"圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"));
  characters->setObjectName(platform::FromGbk(kCombinationText));
  // No pause button here, unlike the high-score and super pages; kCombinationGenerate is one of
  // the three buttons OnToolbarCommand tests, and the list's right click goes to
  // OnCombinationListRightClicked.
  return Column(
      {Title(QStringLiteral(u"组 合 模 式")), Group(QStringLiteral(u"请在此处输入要组合的字"), characters),
       Row({NamedButton(kCombinationGenerate, QStringLiteral(u"生成名字"), &OnCombinationGenerateClicked),
            NamedButton(kCombinationStop, QStringLiteral(u"停止"), &OnCombinationStopClicked),
            NamedButton(kCombinationExport, QStringLiteral(u"导出列表"),
                        &OnCombinationExportClicked),
            NamedCheck(kCombinationNamesOnly, QStringLiteral(u"只导出姓名和评分"))}),
       Group(kListGroupWithCandidates, NamedList(kCombinationList, NameListColumns(),
                                                 &OnCombinationListDoubleClicked, &OnCombinationListRightClicked))});
}

QWidget* MainWindow::BuildNicknamePage() {
  // The style radios and the generate and export buttons share one row with zero margins, closed
  // by a stretch.
  auto* styles = new QWidget;
  auto* style_layout = new QHBoxLayout(styles);
  style_layout->setContentsMargins(0, 0, 0, 0);
  style_layout->addWidget(new QLabel(QStringLiteral(u"小名样式:")));
  auto* group = new QButtonGroup(styles);
  // Names and captions are parallel arrays of four; each radio takes its objectName from the
  // constant pointed to.
  const std::string* const names[] = {&kPatternDouble, &kPatternLittle, &kPatternSuffix, &kPatternDear};
  const QString captions[] = {QStringLiteral(u"AA型"), QStringLiteral(u"小A型"), QStringLiteral(u"A儿型"),
                              QStringLiteral(u"阿A型")};
  for (int i = 0; i < 4; ++i) {
    QRadioButton* radio = NamedRadio(*names[i], captions[i]);
    // Only the first style, AA型, starts checked; the button group parented to the row keeps the
    // four exclusive.
    radio->setChecked(i == 0);
    group->addButton(radio);
    style_layout->addWidget(radio);
  }
  style_layout->addWidget(
      NamedButton(kNicknameGenerate, QStringLiteral(u"生成名字"), &OnNicknameGenerateClicked));
  style_layout->addWidget(
      NamedButton(kNicknameExport, QStringLiteral(u"导出列表"), &OnNicknameExportClicked));
  style_layout->addStretch();
  // The list is last in the column, so it gets the spare height; it has a double-click handler
  // only.
  return Column({styles, Group(QStringLiteral(u"姓名列表(双击姓名可查看详细解释)"),
                               NamedList(kNicknameList, NameListColumns(),
                                         &OnNicknameListDoubleClicked))});
}

QWidget* MainWindow::BuildEnglishPage() {
  auto* surname = new QLineEdit;
  surname->setObjectName(platform::FromGbk(kEnglishSurnameBox));
  auto* given = new QLineEdit;
  given->setObjectName(platform::FromGbk(kEnglishGivenName));
  auto* sexes = new QWidget;
  auto* sex_layout = new QHBoxLayout(sexes);
  sex_layout->setContentsMargins(0, 0, 0, 0);
  // The three style radios form their own exclusive group, with 男性化 checked at start.
  auto* group = new QButtonGroup(sexes);
  sex_layout->addWidget(new QLabel(QStringLiteral(u"性别设置:")));
  QRadioButton* radios[] = {NamedRadio(kStyleMasculine, QStringLiteral(u"男性化")),
                            NamedRadio(kStyleFeminine, QStringLiteral(u"女性化")),
                            NamedRadio(kStyleNeutral, QStringLiteral(u"中性化"))};
  radios[0]->setChecked(true);
  for (QRadioButton* radio : radios) {
    group->addButton(radio);
    sex_layout->addWidget(radio);
  }
  sex_layout->addStretch();
  // Both length combos get the same four items, 3 to 6.
  const QStringList lengths = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
  // Four columns: number, English name, Chinese reading and meaning; a double click goes to
  // OnEnglishNameDoubleClicked.
  auto* english_list =
      NamedList(kEnglishList,
                {{QStringLiteral(u"编号"), 60}, {QStringLiteral(u"英文名"), 100},
                 {QStringLiteral(u"中文读音"), 200}, {QStringLiteral(u"相关含义"), 280}},
                &OnEnglishNameDoubleClicked);
  // Name fields, then the style row, then the length and action row, then the list, which takes
  // the spare height.
  return Column(
      {Row({new QLabel(QStringLiteral(u"姓氏:")), surname, new QLabel(QStringLiteral(u"名字:")), given}), sexes,
       Row({new QLabel(QStringLiteral(u"名字长度:")), NamedCombo(kMinLengthCombo, lengths),
            new QLabel(QStringLiteral("-")), NamedCombo(kMaxLengthCombo, lengths),
            NamedButton(kEnglishGenerate, QStringLiteral(u"生成名字"), &OnEnglishGenerateClicked),
            NamedButton(kEnglishExport, QStringLiteral(u"导出列表"), &OnEnglishExportClicked)}),
       Group(QStringLiteral(u"姓名列表(双击英文名字可以自动朗读)"), english_list)});
}

QWidget* MainWindow::BuildSuperAuspiciousPage() {
  // The element filters: four rows of a master box and the five elements.
  auto* filters = new QGroupBox(QStringLiteral(u"请设置五行筛选条件"));
  filters->setObjectName(platform::FromGbk(kElementFilterGroup));
  auto* grid = new QGridLayout(filters);
  // Each master check box with its caption, click handler and grid cell; its five element boxes
  // take the next five columns of that grid row.
  struct Master {
    const std::string& name;
    const char16_t* caption;
    Handler clicked;
    int grid_row, grid_column;
  } masters[] = {
      {kSecondCharMaster, u"第二个字五行限定", &OnSecondCharElementClicked, 0, 0},
      {kThirdCharMaster, u"第三个字五行限定", &OnThirdCharElementClicked, 1, 0},
      {kMustHaveMaster, u"所有字必须带五行(含姓)", &OnAllMustHaveElementClicked, 0, 7},
      {kMustNotHaveMaster, u"所有字不能带五行(含姓)", &OnAllMustNotHaveElementClicked, 1, 7},
  };
  const QString elements[] = {QStringLiteral(u"金"), QStringLiteral(u"木"), QStringLiteral(u"水"),
                              QStringLiteral(u"火"), QStringLiteral(u"土")};
  // row is the master's index and also the suffix of its element boxes' names; for example the
  // must-not-have master (index 3) sits at grid row 1, column 7, and its elements at columns 8 to
  // 12 with names ending in 3.
  for (int row = 0; row < 4; ++row) {
    const Master& master = masters[row];
    QCheckBox* box = NamedCheck(master.name, QString::fromUtf16(master.caption), master.clicked);
    // Only the must-have master (index 2) starts checked, together with its five elements.
    box->setChecked(row == 2);
    grid->addWidget(box, master.grid_row, master.grid_column);
    for (int e = 0; e < 5; ++e) {
      QCheckBox* element = NamedCheck(kElementBoxPrefixes[e] + std::to_string(row), elements[e]);
      element->setChecked(row == 2);
      // Every element box starts disabled, checked or not.
      element->setEnabled(false);
      grid->addWidget(element, master.grid_row, master.grid_column + 1 + e);
    }
  }
  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::VLine);
  // Column 6 is left free by both blocks (columns 0 to 5 and 7 to 12); the vertical line spans
  // both grid rows there.
  grid->addWidget(divider, 0, 6, 2, 1);

  QPushButton* pause = NamedButton(kSuperPause, QStringLiteral(u"暂停"), &OnSuperAuspiciousPauseClicked);
  QPushButton* stop = NamedButton(kSuperStop, QStringLiteral(u"停止"), &OnSuperAuspiciousStopClicked);
  // Pause and stop start disabled; kSuperGenerate, created below, is one of the buttons
  // OnToolbarCommand tests.
  pause->setEnabled(false);
  stop->setEnabled(false);
  auto* explanation = new QLabel(QStringLiteral(
      u"名字里缺少的五行，选择对应的五行，就可以进行后天补救。五格是根据姓名的康熙笔画数计算出来的，然后再对照81灵动数，"
      u"查看吉凶。三才是按数字对应五行属性计算的，再对照三才凶吉表，查看吉凶。所以筛选时，选择吉祥的参照，就能获得五格，"
      u"三才超“吉”的名字。由于姓是固定的，天格也是固定的，所以天格为凶时无法得到100分！"));
  // Word wrap lets the long explanation fold to the page width instead of widening the window.
  explanation->setWordWrap(true);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Row({Title(QStringLiteral(u"超 吉 模 式")),
                         NamedButton(kSuperGenerate, QStringLiteral(u"生成名字"),
                                     &OnSuperAuspiciousGenerateClicked),
                         pause, stop,
                         NamedButton(kSuperExport, QStringLiteral(u"导出列表"),
                                     &OnSuperAuspiciousExportClicked),
                         NamedCheck(kSuperNamesOnly, QStringLiteral(u"只导出姓名和评分"))}));
  layout->addWidget(filters);
  // Stretch 1 for the list only, so the heading row, the filters and the explanation keep their
  // natural heights.
  layout->addWidget(Group(kListGroupWithCandidates,
                          NamedList(kSuperList, NameListColumns(80),
                                    &OnSuperAuspiciousListDoubleClicked, &OnSuperAuspiciousListRightClicked)),
                    1);
  layout->addWidget(Group(QStringLiteral(u"超“吉”筛选原理"), explanation));
  return page;
}

QWidget* MainWindow::BuildClassicPage() {
  auto* names = new QPlainTextEdit;
  names->setObjectName(platform::FromGbk(kClassicText));
  names->setTabChangesFocus(true);  // Tab goes on to the next control instead of typing a tab
  // The text box sits in an untitled group box.
  auto* group = new QGroupBox;
  auto* group_layout = new QVBoxLayout(group);
  group_layout->addWidget(names);
  // This page has no result list; the group is last, so the text box takes the spare height.
  return Column({Row({Title(QStringLiteral(u"经 典 模 式")),
                      NamedButton(kClassicGenerate, QStringLiteral(u"生成名字"), &OnClassicGenerateClicked),
                      NamedButton(kClassicExport, QStringLiteral(u"导出"), &OnClassicExportClicked)}),
                 group});
}
