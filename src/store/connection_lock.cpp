#include "store/connection_lock.h"

#include <algorithm>

namespace {

std::chrono::nanoseconds SteadyNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

// How long one try waits before the holder's time is looked at again.
constexpr std::chrono::milliseconds kLookAgain(20);

// The most that one look counts, however long it took: a thread (or the
// whole process) stopped between two looks, by SIGSTOP, Ctrl+Z or a
// debugger, finds the clock far on when it continues; that counts as one
// look, not as the time it stood still.
constexpr int64_t kLongestLook = std::chrono::nanoseconds(std::chrono::milliseconds(100)).count();

}  // namespace

ConnectionLock::ConnectionLock() : clock_(SteadyNow) {}

ConnectionLock::ConnectionLock(Clock clock) : clock_(std::move(clock)) {}

int64_t ConnectionLock::Now() const { return clock_().count(); }

int64_t ConnectionLock::CountHeld(int64_t now) {
  const int64_t step = std::clamp<int64_t>(now - looked_at_.exchange(now), 0, kLongestLook);
  return held_for_.fetch_add(step) + step;
}

bool ConnectionLock::Lock(std::chrono::milliseconds patience) {
  if (owner_.load() == std::this_thread::get_id()) {
    ++depth_;
    return true;
  }
  const int64_t patience_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(patience).count();
  int64_t waited = 0;
  int64_t last = Now();
  for (;;) {
    if (mutex_.try_lock_for(kLookAgain)) break;
    const int64_t now = Now();
    waited += std::clamp<int64_t>(now - last, 0, kLongestLook);
    last = now;
    // What counts is how long the present holder has held the lock while
    // waited for. Holders that follow each other without a break are given
    // up on too, after twice the patience.
    if (CountHeld(now) < patience_ns && waited < 2 * patience_ns) continue;
    // A holder stopped along with this thread finishes right after both
    // continue: it has one more look to let go.
    if (mutex_.try_lock_for(kLookAgain)) break;
    return false;
  }
  held_for_ = 0;
  looked_at_ = Now();
  owner_ = std::this_thread::get_id();
  depth_ = 1;
  return true;
}

void ConnectionLock::Unlock() {
  if (--depth_ > 0) return;
  owner_ = std::thread::id();
  held_for_ = 0;
  mutex_.unlock();
}
