// The names of the Chinese calendar as GBK texts: the sexagenary cycle, the
// lunar months and the lunar days.
#pragma once

#include <string>

namespace calendar {

// The sexagenary name of index n: for n in 1..60 the stem (n−1) mod 10 of
// 甲乙丙丁戊己庚辛壬癸 and the branch (n−1) mod 12 of 子丑寅卯辰巳午未申酉戌亥
// (1 甲子, 2 乙丑, ..., 60 癸亥); the empty text for any other n.
std::string CycleName(int n);

// The index 1..60 of the name with stem `stem` (0..9) and branch `branch`
// (0..11) of the same parity; 0 when the parities differ.
int CycleIndex(int stem, int branch);

// 正月, 二月, ..., 十月, 冬月, 腊月 for month 1..12, with 闰 in front for a
// leap month; the empty text for any other month.
std::string LunarMonthName(int month, bool leap);

// 初一 .. 初十, 十一 .. 十九, 二十, 廿一 .. 廿九, 三十 for day 1..30; the empty
// text for any other day.
std::string LunarDayName(int day);

}  // namespace calendar
