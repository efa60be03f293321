/*
 * Maps a luck word to a minimum score by a linear lookup over five fixed rows.
 */
#include "engine/generation/super_auspicious_threshold.h"

namespace {

struct ThresholdRow {
  const char* luck;
  int32_t threshold;
};

constexpr ThresholdRow kThresholds[] = {
    {"大凶", 96}, {"凶", 98}, {"中", 99}, {"吉", 100}, {"大吉", 100},
};

}  // namespace

int32_t SuperAuspiciousThreshold(const std::string& heaven_luck) {
  for (const ThresholdRow& row : kThresholds) {
    if (heaven_luck == row.luck) return row.threshold;
  }
  // Unmatched words fall through to a bar of 0.
  return 0;
}
