// The score that a super-auspicious candidate needs, by the luck word of the
// family name's 天格: the worse the family name's own luck, the lower the bar
// it can still clear.
#pragma once

#include <cstdint>
#include <string>

// "大凶" 96, "凶" 98, "中" 99, "吉" and "大吉" 100; any other text, the empty
// text included, 0 (exact text comparison).
int32_t SuperAuspiciousThreshold(const std::string& heaven_luck);
