#include "engine/luck_score.h"

float LuckWordFactor(std::string_view word) {
  for (const LuckFactor& luck : LuckFactors) {
    if (luck.word == word) return luck.factor;
  }
  return 0.0f;
}

float AddWeightedLuck(float sum, float factor, int32_t weight) {
  // A float times a small integer and a float sum of that size are exact in
  // double precision, so the only rounding is the one to float.
  return static_cast<float>(static_cast<double>(sum) + static_cast<double>(factor) * weight);
}

int32_t TruncatedScore(float score) { return static_cast<int32_t>(score); }
