/*
 * Creates the named controls the windows are built from, and places them. Each builder converts
 * the control's GBK name to a QString and sets it as objectName. For a non-null handler it also
 * connects a lambda that calls the plain function and drops the signal's arguments. Controls are
 * made without a parent; Place, PlaceLabel or Group's layout gives them one.
 * KeepPlacedControlsWhole runs last, once every control is placed.
 */
#include "ui/widget_factory.h"

#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt_text.h"

QPushButton* NamedButton(const std::string& name, const QString& caption, Handler clicked) {
  auto* button = new QPushButton(caption);
  button->setObjectName(platform::FromGbk(name));
  // Enter presses the focused button, as Space does (Qt does so only in dialogs).
  button->setAutoDefault(true);
  // clicked passes a checked flag, which the lambda ignores; a null handler leaves the button
  // unconnected.
  if (clicked != nullptr) QObject::connect(button, &QPushButton::clicked, [clicked] { clicked(); });
  return button;
}

QCheckBox* NamedCheck(const std::string& name, const QString& caption, Handler clicked) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(platform::FromGbk(name));
  if (clicked != nullptr) QObject::connect(box, &QCheckBox::clicked, [clicked] { clicked(); });
  return box;
}

QRadioButton* NamedRadio(const std::string& name, const QString& caption, Handler clicked) {
  auto* radio = new QRadioButton(caption);
  radio->setObjectName(platform::FromGbk(name));
  if (clicked != nullptr) QObject::connect(radio, &QRadioButton::clicked, [clicked] { clicked(); });
  return radio;
}

QLabel* NamedLabel(const std::string& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(platform::FromGbk(name));
  return label;
}

QComboBox* NamedCombo(const std::string& name, const QStringList& items) {
  auto* combo = new QComboBox;
  combo->setObjectName(platform::FromGbk(name));
  combo->addItems(items);
  return combo;
}

widgets::ReportListView* NamedList(const std::string& name, const std::vector<widgets::ListColumn>& columns,
                                    Handler double_clicked, Handler right_clicked) {
  auto* list = new widgets::ReportListView(columns);
  list->setObjectName(platform::FromGbk(name));
  if (double_clicked != nullptr) {
    QObject::connect(list, &widgets::ReportListView::rowDoubleClicked, [double_clicked] { double_clicked(); });
    // Double click and Return share one handler, so the keyboard reaches whatever a double click
    // does.
    QObject::connect(list, &widgets::ReportListView::returnPressed, [double_clicked] { double_clicked(); });
  }
  if (right_clicked != nullptr) {
    QObject::connect(list, &widgets::ReportListView::rightClicked, [right_clicked] { right_clicked(); });
  }
  return list;
}

void PressOnReturn(QLineEdit* box, QAbstractButton* button) {
  // The button is the receiver, so the connection ends when either widget is destroyed.
  QObject::connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

QGroupBox* Group(const QString& title, QWidget* content) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return group;
}

std::vector<widgets::ListColumn> NameListColumns(int number_width) {
  // With the default number width the columns total 60 + 5×80 + 120 + 100 = 680 pixels.
  return {{QStringLiteral(u"编号"), number_width}, {QStringLiteral(u"姓名"), 80},
          {QStringLiteral(u"简体笔划"), 80},       {QStringLiteral(u"繁体笔划"), 80},
          {QStringLiteral(u"五行"), 80},           {QStringLiteral(u"五格"), 120},
          {QStringLiteral(u"三才"), 80},           {QStringLiteral(u"评分"), 100}};
}

void FillCombo(QComboBox* combo, const QStringList& items, int index) {
  if (combo == nullptr) return;
  combo->clear();
  combo->addItems(items);
  combo->setCurrentIndex(index);
}

void KeepPlacedControlsWhole(QWidget* window) {
  const QRect covered = window->childrenRect();
  // For example, controls covering x 8..299 and y 10..199 give a margin of min(8,10) = 8 and a
  // least size of 308×208. right() and bottom() are inclusive, hence the +1. A control at a
  // negative position clamps the margin to 0.
  const int margin = std::max(0, std::min(covered.left(), covered.top()));
  window->setMinimumSize(covered.right() + 1 + margin, covered.bottom() + 1 + margin);
}

QLabel* PlaceLabel(QLabel* label, QWidget* parent, int x, int y, int width, int height) {
  Place(label, parent, x, y, width, height);
  const QSize needed = label->wordWrap() ? QSize(width, label->heightForWidth(width)) : label->sizeHint();
  // expandedTo only grows the label: a 100×20 box whose text needs 130×18 becomes 130×20.
  label->resize(label->size().expandedTo(needed));
  return label;
}

void PlaceDateFields(QWidget* parent, const std::vector<DateField>& fields, int combo_y) {
  for (const DateField& f : fields) {
    // Each combo is 20 high and starts with no items; its unit label sits at y 14 whatever combo_y
    // is.
    Place(NamedCombo(f.combo), parent, f.x, combo_y, f.width, 20);
    PlaceLabel(NamedLabel(f.unit_label, QString::fromUtf16(f.unit)), parent, f.unit_x, 14, 16,
               24);
  }
}
