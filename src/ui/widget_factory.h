// Small builders for the named controls of the windows: each control gets its
// name (GBK, from the window's table in controls/) as objectName and, where
// given, the handler of its main event.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "widgets/report_list_view.h"

using Handler = void (*)();

// A push button that Enter presses while it has the focus.
QPushButton* NamedButton(const std::string& name, const QString& caption, Handler clicked = nullptr);
QCheckBox* NamedCheck(const std::string& name, const QString& caption, Handler clicked = nullptr);
QRadioButton* NamedRadio(const std::string& name, const QString& caption, Handler clicked = nullptr);
QLabel* NamedLabel(const std::string& name, const QString& text);
QComboBox* NamedCombo(const std::string& name, const QStringList& items = {});
// A report list; `double_clicked` runs on a double click on a row and on
// Return on a row, `right_clicked` when the right mouse button is released
// over the list.
widgets::ReportListView* NamedList(const std::string& name, const std::vector<widgets::ListColumn>& columns,
                                    Handler double_clicked = nullptr, Handler right_clicked = nullptr);
// Return (or the keypad's Enter) in `box` presses `button`, as a click on it
// does: its handler runs, unless the button is disabled.
void PressOnReturn(QLineEdit* box, QAbstractButton* button);
// A group box holding `content`.
QGroupBox* Group(const QString& title, QWidget* content);

// The columns of every list of NameListRow rows: 编号 (of `number_width`),
// 姓名, 简体笔划, 繁体笔划, 五行, 五格, 三才, 评分.
std::vector<widgets::ListColumn> NameListColumns(int number_width = 60);

// Places `widget` in `parent` at the given position and size (pixels, as
// the windows' forms lay them out) and returns it.
template <typename W>
W* Place(W* widget, QWidget* parent, int x, int y, int width, int height) {
  widget->setParent(parent);
  widget->setGeometry(x, y, width, height);
  return widget;
}

// Makes the least size of `window`, whose controls keep the places Place
// gave them, the size at which they all still show whole: the area they
// cover with, below and to the right, the margin it leaves at its top or
// left, whichever is smaller. Call once the controls are placed.
void KeepPlacedControlsWhole(QWidget* window);

// Places `label` like Place, then lets it grow (a word-wrapping label
// downward, any other to its size hint) where its text needs more room than
// the form's box gives with the fonts in use. Set word wrap before.
QLabel* PlaceLabel(QLabel* label, QWidget* parent, int x, int y, int width, int height);

// One date combo box of a window with its unit label (年, 月, ...): the
// combo box at (x, combo_y) `width` wide, the label at (unit_x, 14).
struct DateField {
  const std::string& combo;  // names, GBK
  int x, width;
  const std::string& unit_label;
  const char16_t* unit;
  int unit_x;
};
void PlaceDateFields(QWidget* parent, const std::vector<DateField>& fields, int combo_y);

// Replaces the items of `combo` (if any) and selects `index`.
void FillCombo(QComboBox* combo, const QStringList& items, int index);
