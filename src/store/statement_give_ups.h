// The statements of one connection that gave up: an operation on them could
// not have the connection in time (see ConnectionLock). Such a statement
// reads as having found no row until it is reset or finalized, so that its
// caller sees a missing row, never one with some columns read and others not.
// The set has its own small lock, held only for one look-up or change and
// never while the connection's lock is waited for.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <unordered_set>

class StatementGiveUps {
 public:
  // Marks `stmt` (a null one is never marked).
  void Mark(void* stmt);
  // True when `stmt` is marked; false at once while none is.
  bool Marked(void* stmt);
  // Forgets `stmt`'s mark (it was reset or finalized), and every mark.
  void Forget(void* stmt);
  void ForgetAll();

 private:
  std::mutex mutex_;
  std::unordered_set<void*> marked_;
  std::atomic<size_t> count_{0};  // marked_.size(), read without mutex_
};
