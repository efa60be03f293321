#include "ui/details/name_score_window.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>

#include "controls/birth_chart_window_controls.h"
#include "controls/name_score_window_controls.h"
#include "engine/analyze_name.h"
#include "engine/birth_chart.h"
#include "engine/birth_chart_text.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/surname_check.h"
#include "frame/show_message.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/lists/name_list_details.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

using namespace name_score_controls;

namespace {


// The date lists, in the order year, month, day, hour, minute. The minute
// list is filled by the opening command but never shown or read.
const std::string* const kDateCombos[] = {&kScoreYearCombo, &kScoreMonthCombo, &kScoreDayCombo, &kScoreHourCombo,
                                          &kScoreMinuteCombo};

class NameScoreWindow : public QWidget {
 public:
  NameScoreWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(platform::FromGbk(kNameScoreWindow));
    setWindowTitle(QStringLiteral(u"姓名评分"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    resize(846, 478);

    auto* inputs = Place(new QGroupBox, this, 4, 2, 765, 86);
    inputs->setObjectName(platform::FromGbk(kInputGroup));
    PlaceLabel(NamedLabel(kSurnameLabel, QStringLiteral(u"姓氏:")), inputs, 8, 13, 32, 24);
    auto* family = Place(new QLineEdit, inputs, 48, 16, 32, 20);
    family->setObjectName(platform::FromGbk(kScoreSurnameBox));
    PlaceLabel(NamedLabel(kGivenNameLabel, QStringLiteral(u"名字:")), inputs, 91, 13, 32, 24);
    auto* given = Place(new QLineEdit, inputs, 133, 16, 60, 20);
    given->setObjectName(platform::FromGbk(kScoreGivenNameBox));
    PlaceLabel(NamedLabel(kBirthDateLabel, QStringLiteral(u"公历出生日期(即阳历):")), inputs, 213, 14, 124,
          24);
    PlaceDateFields(inputs, {{kScoreYearCombo, 345, 56, kYearUnitLabel, u"年", 401},
                             {kScoreMonthCombo, 418, 40, kMonthUnitLabel, u"月", 459},
                             {kScoreDayCombo, 476, 40, kDayUnitLabel, u"日", 517},
                             {kScoreHourCombo, 533, 40, kHourUnitLabel, u"时", 573}}, 17);
    QPushButton* score =
        Place(NamedButton(kScoreButton, QStringLiteral(u"评分测算"), &OnScoreClicked), inputs, 592, 14, 65, 25);
    // Return in either name box scores the name, as the button does.
    PressOnReturn(family, score);
    PressOnReturn(given, score);
    QComboBox* minutes = Place(NamedCombo(kScoreMinuteCombo), inputs, 696, 49, 37, 20);
    minutes->setEnabled(false);
    minutes->hide();
    PlaceLabel(NamedLabel(kPointsLabel, QStringLiteral(u"分")), inputs, 744, 46, 16, 24)->hide();
    QLabel* note = NamedLabel(kNoteLabel,
                              QStringLiteral(u"姓名评分:是指对姓名笔画的一种分析,也叫五格剖象法,分数只跟姓名笔画有关,"
                                             u"跟出生日期无关;出生日期只测算八字五行缺失,如出生日期测算后是五行缺土,"
                                             u"而姓名的五行有带土,则会更好"));
    note->setWordWrap(true);
    PlaceLabel(note, inputs, 8, 49, 516, 25);

    auto* names = Place(new QGroupBox(QStringLiteral(u"姓名列表(双击姓名可查看详细解释)")), this, 3, 95, 837, 352);
    names->setObjectName(platform::FromGbk(kListGroup));
    const std::vector<widgets::ListColumn> columns = {
        {QStringLiteral(u"编号"), 40},  {QStringLiteral(u"姓名"), 80},
        {QStringLiteral(u"简体笔划"), 80}, {QStringLiteral(u"繁体笔划"), 80},
        {QStringLiteral(u"五行"), 80},  {QStringLiteral(u"五格"), 120},
        {QStringLiteral(u"三才"), 60},  {QStringLiteral(u"评分"), 60},
        {QStringLiteral(u"五行缺失(跟出生日期有关)"), 200}};
    Place(NamedList(kScoreList, columns, &OnScoreListDoubleClicked), names, 4, 19, 833, 325);

    KeepPlacedControlsWhole(this);
    OnScoreWindowCreated();
  }
};

}  // namespace

QWidget* LoadNameScoreWindow() {
  QWidget* window = widgets::FindWindowByName(platform::FromGbk(kNameScoreWindow));
  if (window != nullptr && !window->isVisible()) {
    // Closed, its deletion still pending: gone now, so that no lookup by
    // name finds it in place of the new window.
    delete window;
    window = nullptr;
  }
  if (window != nullptr) {
    for (const std::string* name : kDateCombos) {
      auto* combo = widgets::FindControlAs<QComboBox>(window->objectName(), platform::FromGbk(*name));
      if (combo != nullptr) combo->clear();
    }
  } else {
    window = new NameScoreWindow;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void OnScoreClicked() {
  const std::string family = TrimName(forms::GetText(kNameScoreWindow, kScoreSurnameBox));
  if (family.empty()) {
    ShowMessage(run_texts::kEnterSurname, 0, run_texts::kHintTitle);
    return;
  }
  const std::string given = TrimName(forms::GetText(kNameScoreWindow, kScoreGivenNameBox));
  if (given.empty()) {
    ShowMessage(run_texts::kEnterGivenName, 0, run_texts::kHintTitle);
    return;
  }
  if (RefuseUnscorableFamilyName(family) || RefuseUnscorableGivenName(given)) return;
  NameAnalysis analysis;
  const int32_t score = AnalyzeName(family, given, &analysis);

  // A name already listed keeps its row and its date: the page is rewritten
  // but neither the chart nor the list changes.
  const std::string fullName = family + "\r\n" + given;
  for (const std::string& listed : forms::ListGetColumn(kNameScoreWindow, kScoreList, name_list_columns::kFullName)) {
    if (listed == fullName) return;
  }

  const std::string year = forms::GetText(kNameScoreWindow, kScoreYearCombo);
  const std::string month = forms::GetText(kNameScoreWindow, kScoreMonthCombo);
  const std::string day = forms::GetText(kNameScoreWindow, kScoreDayCombo);
  const std::string hour = forms::GetText(kNameScoreWindow, kScoreHourCombo);
  ComputeBirthChart(year, month, day, hour);
  // Recomputes 缺五行标签 from the chart just written; the returned text has
  // a colon that this window's column does not want, so the label is read.
  MissingElements();
  const std::string missing =
      forms::GetText(birth_chart_controls::kBirthChartWindow, birth_chart_controls::kMissingLabel);

  forms::Cells cells = NameListRowCells(forms::ListRowCount(kNameScoreWindow, kScoreList) + 1, family, given,
                                        analysis, score);
  cells[1] = fullName;
  // A date without a chart marks the label as not computable; "五行缺" in
  // front of that would say the opposite.
  std::string elements = "五行缺" + missing;
  if (missing.empty()) elements = "五行不缺";
  if (missing == kUnknownMissingLabel) elements = kUnknownMissingText;
  cells.push_back(year + "年" + month + "月" + day + "日" + hour + "时:" + elements);
  forms::ListAppendRow(kNameScoreWindow, kScoreList, cells, false);
}

void OnScoreWindowCreated() {}

