#include "calendar/lunar_calendar.h"

#include "calendar/lunar_months.h"

namespace calendar {

namespace {

// Reads decimal digits at `pos` into `value`; false when there are none or the
// number grows past what a date field can hold.
bool ReadNumber(const std::string& text, size_t* pos, int* value) {
  const size_t start = *pos;
  long long v = 0;
  while (*pos < text.size() && text[*pos] >= '0' && text[*pos] <= '9') {
    v = v * 10 + (text[*pos] - '0');
    if (v > 99999) return false;
    ++*pos;
  }
  *value = static_cast<int>(v);
  return *pos > start;
}

bool ReadUnit(const std::string& text, size_t* pos, const std::string& unit) {
  if (text.compare(*pos, unit.size(), unit) != 0) return false;
  *pos += unit.size();
  return true;
}

}  // namespace

std::optional<DateTime> ParseDateTime(const std::string& text) {
  DateTime dt;
  size_t pos = 0;
  if (!ReadNumber(text, &pos, &dt.year) || !ReadUnit(text, &pos, "年") || !ReadNumber(text, &pos, &dt.month) ||
      !ReadUnit(text, &pos, "月") || !ReadNumber(text, &pos, &dt.day) || !ReadUnit(text, &pos, "日") ||
      !ReadNumber(text, &pos, &dt.hour) || !ReadUnit(text, &pos, "时") || pos != text.size()) {
    return std::nullopt;
  }
  if (dt.year < 1 || !calendar::IsValidDateTime(dt)) return std::nullopt;
  return dt;
}

std::string FormatLunarDate(const DateTime& dt, const std::string& format) {
  PillarIndices pillars;
  if (!PillarIndicesOf(dt, &pillars)) return "";
  const calendar::LunarDate lunar = calendar::LunarDateOfDay(calendar::DayNumber(dt.year, dt.month, dt.day));
  std::string out;
  // '%' (0x25) is never part of a GBK double-byte character (their second
  // bytes are 0x40 and above), so a plain byte scan cannot split one.
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      const char c = format[i + 1];
      if (c == 'Y' || c == 'M' || c == 'D') {
        out += c == 'Y' ? CycleName(pillars.year)
               : c == 'M' ? LunarMonthName(lunar.month, lunar.leap)
                          : LunarDayName(lunar.day);
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace calendar
