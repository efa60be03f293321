// The weighted luck score of a name: six luck words (天格, 人格, 地格, 总格,
// 外格, 三才) weighed by ScoreWeights and LuckFactors into 0..100, in single
// precision, so every list, page and window shows the same number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Weights of the luck words of 天格, 人格, 地格, 总格, 外格 and 三才, in this
// order. They sum to 100.
inline constexpr std::array<int32_t, 6> ScoreWeights = {5, 30, 20, 20, 10, 15};

struct LuckFactor {
  std::string_view word;
  float factor;
};

// The recognised luck words and their single-precision factors. 0.85f, 0.6f
// and 0.3f are the nearest floats (0x3F59999A, 0x3F19999A, 0x3E99999A), each
// slightly above its decimal value; the score is defined with these values.
inline constexpr std::array<LuckFactor, 5> LuckFactors = {{
    {"大吉", 1.0f},
    {"吉", 1.0f},
    {"中", 0.85f},
    {"凶", 0.6f},
    {"大凶", 0.3f},
}};

// The factor of `word`, compared as exact text; 0 for any other text, the
// empty text included.
float LuckWordFactor(std::string_view word);

// One step of the score: sum + factor x weight, the product and the sum
// formed exactly and the result rounded to single precision.
float AddWeightedLuck(float sum, float factor, int32_t weight);

// The returned score: `score` truncated toward zero.
int32_t TruncatedScore(float score);
