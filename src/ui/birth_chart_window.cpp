/*
 * Builds the birth chart window in code. A top group box holds two radio buttons for the date
 * choice, four date combo boxes and the query button. A lower group box holds the read-only chart
 * edit and two hidden labels. Other code finds these controls by their object names, so a renamed
 * control is no longer found. A close request goes to OnBirthChartWindowClosing, which hides the
 * window and returns false, so the instance from LoadBirthChartWindow is not destroyed by closing
 * it.
 */
#include "ui/birth_chart_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "engine/birth_chart.h"
#include "platform/forms.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

namespace {

class BirthChartWindow : public QWidget {
 public:
  BirthChartWindow() : QWidget(nullptr, Qt::Window) {
    // This object name is what OnBirthChartWindowClosing uses to hide the window by name.
    setObjectName(QString::fromLatin1(kBirthChartWindowName));
    setWindowTitle(QStringLiteral(u"生辰八字查询"));
    move(50, 50);
    resize(792, 489);

    // The date choice. The two radio buttons share this group box, so
    // checking one unchecks the other.
    auto* choice = Place(new QGroupBox, this, 6, 6, 778, 48);
    choice->setObjectName(QStringLiteral(u"分组框15"));
    Place(NamedRadio(QStringLiteral(u"单选框1"), QStringLiteral(u"使用起名日期:")), choice, 8, 14, 114, 24)
        ->setChecked(true);
    PlaceLabel(NamedLabel(QStringLiteral(u"透明标签_起名日期"), QString()), choice, 128, 14, 158, 24);
    Place(NamedRadio(QStringLiteral(u"单选框_自定义日期"), QStringLiteral(u"自定义日期:")), choice, 297, 14, 100, 24);
    PlaceLabel(NamedLabel(QStringLiteral(u"透明标签34"), QStringLiteral(u"出生日期:")), choice, 399, 14, 64, 24);
    // Each entry places a combo box and, just right of it, its unit label. For example, the year
    // combo at x 459 with width 56 ends where its 年 label starts, at 515.
    PlaceDateFields(choice, {{u"组合框_八字年份", 459, 56, u"透明标签33", u"年", 515},
                             {u"组合框_八字月份", 532, 40, u"透明标签32", u"月", 573},
                             {u"组合框_八字日子", 590, 40, u"透明标签31", u"日", 631},
                             {u"组合框_八字时间", 647, 40, u"透明标签13", u"时", 687}}, 16);
    Place(NamedButton(QStringLiteral(u"按钮_八字查询"), QStringLiteral(u"查询"), &OnBirthChartQueryClicked), choice,
          714, 11, 50, 30);

    // The result. The two labels are never shown: they carry the chart's
    // elements to the name-score window.
    auto* result = Place(new QGroupBox, this, 6, 55, 778, 405);
    result->setObjectName(QStringLiteral(u"分组框14"));
    auto* chart = Place(new QPlainTextEdit, result, 6, 9, 764, 392);
    chart->setObjectName(QStringLiteral(u"编辑框_八字信息"));
    chart->setReadOnly(true);
    // These labels are hidden right after being placed and are never shown. They only hold texts
    // for other code to read by name.
    PlaceLabel(NamedLabel(QStringLiteral(u"八字五行标签"), QString()), result, 32, 320, 248, 40)->hide();
    PlaceLabel(NamedLabel(QStringLiteral(u"缺五行标签"), QString()), result, 640, 328, 40, 32)->hide();

    OnBirthChartWindowCreated();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // OnBirthChartWindowClosing returns false, so the close is ignored and the window stays alive,
    // only hidden.
    if (OnBirthChartWindowClosing()) event->accept();
    else event->ignore();
  }
};

}  // namespace

QWidget* LoadBirthChartWindow() { return new BirthChartWindow; }

void OnBirthChartQueryClicked() { ComputeBirthChart(); }

bool OnBirthChartWindowClosing() {
  // The window is hidden by its object name.
  forms::SetVisible(kBirthChartWindowName, "", false);
  return false;
}

void OnBirthChartWindowCreated() {}
