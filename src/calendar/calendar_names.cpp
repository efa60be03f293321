/*
 * Turns sexagenary indices, lunar month numbers and lunar day numbers into their text names, and
 * finds a cycle index from a stem and a branch; each function gives an empty text or 0 for input
 * out of range.
 */
#include "calendar/calendar_names.h"

namespace calendar {

namespace {

const char* const kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// Index 0 is empty so kDigits[n] is the digit for n; index 10 serves day 10 (初十) and month 10.
const char* const kDigits[11] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

}  // namespace

std::string CycleName(int n) {
  if (n < 1 || n > 60) return "";
  return std::string(kStems[(n - 1) % 10]) + kBranches[(n - 1) % 12];
}

int CycleIndex(int stem, int branch) {
  // Stem and branch of unequal parity never meet in the cycle; e.g. stem 0, branch 2 gives (0 −
  // 10) mod 60 + 1 = 51, the index of 甲寅.
  if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || (stem - branch) % 2 != 0) return 0;
  // n − 1 ≡ stem (mod 10) and ≡ branch (mod 12): 6·stem − 5·branch does both.
  return ((6 * stem - 5 * branch) % 60 + 60) % 60 + 1;
}

std::string LunarMonthName(int month, bool leap) {
  if (month < 1 || month > 12) return "";
  std::string name = leap ? "闰" : "";
  if (month == 1) return name + "正月";
  if (month == 11) return name + "冬月";
  if (month == 12) return name + "腊月";
  return name + kDigits[month] + "月";
}

std::string LunarDayName(int day) {
  if (day < 1 || day > 30) return "";
  if (day <= 10) return std::string("初") + kDigits[day];
  if (day < 20) return std::string("十") + kDigits[day - 10];
  if (day == 20) return "二十";
  if (day < 30) return std::string("廿") + kDigits[day - 20];
  return "三十";
}

}  // namespace calendar
