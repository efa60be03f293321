/*
 * Builds each date combo box's item list as consecutive decimal numbers between fixed bounds.
 */
#include "ui/main_window/date_lists.h"

namespace {

// Both bounds are inclusive; a first above last gives an empty list.
QStringList Numbers(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items.append(QString::number(i));
  return items;
}

}  // namespace

QStringList YearItems() { return Numbers(1971, 2060); }
QStringList MonthItems() { return Numbers(1, 12); }
QStringList DayItems() { return Numbers(1, 31); }
QStringList HourItems() { return Numbers(0, 23); }
QStringList MinuteItems() { return Numbers(0, 59); }
