#include "engine/generation/shuffle_texts.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

namespace {

// Every call seeds its own generator from the clock; the call counter keeps
// two calls within one clock tick from drawing the same sequence.
std::mt19937 ClockSeededGenerator() {
  static std::atomic<uint32_t> calls{0};
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32),
                     calls.fetch_add(1)};
  return std::mt19937(seed);
}

}  // namespace

void ShuffleTexts(TextArray* texts) {
  const size_t count = texts->size();
  if (count < 2) return;
  std::mt19937 generator = ClockSeededGenerator();
  for (size_t i = 1; i < count; ++i) {  // positions i and r count from 1
    // A non-negative 31-bit draw stands for |rand()|.
    uint32_t draw = static_cast<uint32_t>(generator()) >> 1;
    size_t r = i + draw % (count - i + 1);
    if (r != i) std::swap((*texts)[i - 1], (*texts)[r - 1]);
  }
}
