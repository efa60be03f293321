// The lock of one database connection, shared by the threads that use it.
// It is recursive, and a thread waits for it only while its holder has held
// it for less than a given patience: an operation stuck in the engine (a
// query that never returns) makes every other thread's operation fail once
// it has held the connection that long, soon for those that come later,
// instead of stopping them for ever.
//
// Only time that others really held the lock counts: waited time is counted
// look by look, each look at most a short step, so that a waiter stopped
// meanwhile (the process stopped and continued, as Ctrl+Z or a debugger does)
// does not count the time it stood still as others' holding time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class ConnectionLock {
 public:
  // The present time on a clock that never goes back.
  using Clock = std::function<std::chrono::nanoseconds()>;

  // A lock that reads the time from the steady clock.
  ConnectionLock();
  // For tests only: a lock that reads the time from `clock`, so that a test
  // can show it the time a stopped process sees when it continues.
  explicit ConnectionLock(Clock clock);
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

  // Takes the lock: at once when this thread holds it already; otherwise as
  // soon as it is free, unless its present holder has been seen holding it
  // for `patience`, or holders have followed each other for twice that while
  // this call waited; it then tries once more before it gives up. True when
  // taken; each true needs one Unlock.
  bool Lock(std::chrono::milliseconds patience);

  // Lets go of one Lock of this thread.
  void Unlock();

 private:
  // clock_ in nanoseconds.
  int64_t Now() const;
  // Counts the time since the last look at the present holder (at most one
  // short step) into its holding time, and returns that time.
  int64_t CountHeld(int64_t now);

  const Clock clock_;
  std::timed_mutex mutex_;
  std::atomic<std::thread::id> owner_{};
  int depth_ = 0;  // the owner's Lock calls still to be let go; only the owner touches it
  // How long the present holder has been seen holding the lock, counted look
  // by look by the threads that wait for it (nanoseconds), and when it was
  // last looked at (clock_); both start again when the lock is taken.
  std::atomic<int64_t> held_for_{0};
  std::atomic<int64_t> looked_at_{0};
};
