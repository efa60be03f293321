/*
 * Builds the birth chart window in code. A top group box holds two radio buttons for the date
 * choice, four date combo boxes and the query button. A lower group box holds the read-only chart
 * edit and two hidden labels. Every object name comes from the birth_chart_controls constants,
 * converted from GBK, so that other code can find the controls by the same constants. A close
 * request goes to OnBirthChartWindowClosing, which hides the window and returns false, so the
 * single instance stays alive.
 */
#include "ui/details/birth_chart_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "controls/birth_chart_window_controls.h"
#include "engine/birth_chart.h"
#include "platform/forms.h"
#include "platform/qt_text.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

using namespace birth_chart_controls;

namespace {

class BirthChartWindow : public QWidget {
 public:
  BirthChartWindow() : QWidget(nullptr, Qt::Window) {
    // OnBirthChartWindowClosing hides the window by this same constant, so the object name and
    // that call must stay in step.
    setObjectName(platform::FromGbk(kBirthChartWindow));
    setWindowTitle(QStringLiteral(u"生辰八字查询"));
    move(50, 50);
    resize(792, 489);

    // The date choice. The two radio buttons share this group box, so
    // checking one unchecks the other.
    auto* choice = Place(new QGroupBox, this, 6, 6, 778, 48);
    choice->setObjectName(platform::FromGbk(kDateChoiceGroup));
    Place(NamedRadio(kNamingDateRadio, QStringLiteral(u"使用起名日期:")), choice, 8, 14, 114, 24)
        ->setChecked(true);
    PlaceLabel(NamedLabel(kNamingDateLabel, QString()), choice, 128, 14, 158, 24);
    Place(NamedRadio(kCustomDateRadio, QStringLiteral(u"自定义日期:")), choice, 297, 14, 100, 24);
    PlaceLabel(NamedLabel(kBirthDateLabel, QStringLiteral(u"出生日期:")), choice, 399, 14, 64, 24);
    // Each entry places a combo box and, just right of it, its unit label. For example, the month
    // combo at x 532 with width 40 is followed by its 月 label at 573.
    PlaceDateFields(choice, {{kChartYearCombo, 459, 56, kYearUnitLabel, u"年", 515},
                             {kChartMonthCombo, 532, 40, kMonthUnitLabel, u"月", 573},
                             {kChartDayCombo, 590, 40, kDayUnitLabel, u"日", 631},
                             {kChartHourCombo, 647, 40, kHourUnitLabel, u"时", 687}}, 16);
    Place(NamedButton(kQueryButton, QStringLiteral(u"查询"), &OnBirthChartQueryClicked), choice,
          714, 11, 50, 30);

    // The result. The two labels are never shown: they carry the chart's
    // elements to the name-score window.
    auto* result = Place(new QGroupBox, this, 6, 55, 778, 405);
    result->setObjectName(platform::FromGbk(kResultGroup));
    auto* chart = Place(new QPlainTextEdit, result, 6, 9, 764, 392);
    chart->setObjectName(platform::FromGbk(kChartEdit));
    chart->setReadOnly(true);
    // These labels are hidden right after being placed and are never shown. They only hold texts
    // that other code reads by name.
    PlaceLabel(NamedLabel(kElementsLabel, QString()), result, 32, 320, 248, 40)->hide();
    PlaceLabel(NamedLabel(kMissingLabel, QString()), result, 640, 328, 40, 32)->hide();

    // This is called after the last control is placed, so every control is already in the window
    // when it runs.
    KeepPlacedControlsWhole(this);
    OnBirthChartWindowCreated();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // OnBirthChartWindowClosing returns false, so the close is ignored and the window is only
    // hidden.
    if (OnBirthChartWindowClosing()) event->accept();
    else event->ignore();
  }
};

}  // namespace

QWidget* LoadBirthChartWindow() { return new BirthChartWindow; }

void OnBirthChartQueryClicked() { ComputeBirthChart(); }

bool OnBirthChartWindowClosing() {
  forms::SetVisible(kBirthChartWindow, "", false);
  return false;
}

void OnBirthChartWindowCreated() {}
