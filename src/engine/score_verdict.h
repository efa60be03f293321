// The verdict (总分建议) of the score page: one of five texts by the score.
#pragma once

#include <string_view>

// The band text for `score`: 90 and above, 80, 70, 60, below 60. A score
// reaches a bound T when score - T >= -0.0000001 in double precision, so a
// float a hair below a bound still reaches it.
std::string_view ScoreVerdict(float score);
