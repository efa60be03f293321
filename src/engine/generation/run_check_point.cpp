/*
 * Polls the UI thread's atomic pause and stop flags between the steps of a run, yielding to event
 * processing before each look.
 */
#include "engine/generation/run_check_point.h"

#include <chrono>
#include <thread>

#include "frame/globals.h"
#include "platform/forms.h"

namespace {
constexpr auto kPauseStep = std::chrono::milliseconds(10);
}  // namespace

void RunYield() { forms::ProcessEvents(); }

bool RunStopRequested() { return generationStopRequested.load(std::memory_order_relaxed) == 1; }

bool PassCheckPoint(bool wait_while_paused) {
  RunYield();
  if (wait_while_paused) {
    while (generationPaused.load(std::memory_order_relaxed) == 1) {
      // A stop given during a pause ends the wait at once instead of after the pause is lifted.
      if (RunStopRequested()) return false;
      RunYield();
      std::this_thread::sleep_for(kPauseStep);
    }
  }
  return !RunStopRequested();
}

bool WaitYielding(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // With zero or negative milliseconds the loop never runs, and the wait returns true.
  while (std::chrono::steady_clock::now() < end) {
    if (RunStopRequested()) return false;
    RunYield();
    std::this_thread::sleep_for(kPauseStep);
  }
  return true;
}
