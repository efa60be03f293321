#include "store/connection_lock.h"

namespace {

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// How long one try waits before the holder's time is looked at again.
constexpr std::chrono::milliseconds kLookAgain(20);

}  // namespace

bool ConnectionLock::Lock(std::chrono::milliseconds patience) {
  if (owner_.load() == std::this_thread::get_id()) {
    ++depth_;
    return true;
  }
  const int64_t patience_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(patience).count();
  const int64_t started = Now();
  for (;;) {
    if (mutex_.try_lock_for(kLookAgain)) break;
    // The holder may have changed meanwhile: what counts is how long the
    // present one has held the lock. Holders that follow each other without
    // a break are given up on too, after twice the patience.
    const int64_t since = held_since_.load();
    const int64_t now = Now();
    if ((since != 0 && now - since >= patience_ns) || now - started >= 2 * patience_ns) return false;
  }
  held_since_ = Now();
  owner_ = std::this_thread::get_id();
  depth_ = 1;
  return true;
}

void ConnectionLock::Unlock() {
  if (--depth_ > 0) return;
  owner_ = std::thread::id();
  held_since_ = 0;
  mutex_.unlock();
}
