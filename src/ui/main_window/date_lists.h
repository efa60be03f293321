// The item lists of the date combo boxes: years "1971" to "2060" (2014 at
// index 43, the one selected at start), months "1" to "12", days "1" to "31"
// (for every month), hours "0" to "23", minutes "0" to "59".
#pragma once

#include <QStringList>

constexpr int kDefaultYearIndex = 43;

QStringList YearItems();
QStringList MonthItems();
QStringList DayItems();
QStringList HourItems();
QStringList MinuteItems();
