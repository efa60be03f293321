// The lock of one database connection, shared by the threads that use it.
// It is recursive, and a thread waits for it only while its holder has held
// it for less than a given patience: an operation stuck in the engine (a
// query that never returns) makes every other thread's operation fail once
// it has held the connection that long, at once for those that come later,
// instead of stopping them for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

class ConnectionLock {
 public:
  ConnectionLock() = default;
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

  // Takes the lock: at once when this thread holds it already; otherwise as
  // soon as it is free, unless its holder has held it for `patience` without
  // letting go by then, or others have held it for twice that since this
  // call began. True when taken; each true needs one Unlock.
  bool Lock(std::chrono::milliseconds patience);

  // Lets go of one Lock of this thread.
  void Unlock();

 private:
  std::timed_mutex mutex_;
  std::atomic<std::thread::id> owner_{};
  int depth_ = 0;  // the owner's Lock calls still to be let go; only the owner touches it
  // When the present holder took the lock (steady clock, nanoseconds); 0 while free.
  std::atomic<int64_t> held_since_{0};
};
