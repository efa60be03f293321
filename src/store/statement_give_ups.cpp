/*
 * Keeps the marked statement handles in a set under mutex_. The set's size is mirrored in count_,
 * so Marked and Forget can return at once without locking while nothing is marked.
 */
#include "store/statement_give_ups.h"

void StatementGiveUps::Mark(void* stmt) {
  if (stmt == nullptr) return;
  std::lock_guard<std::mutex> guard(mutex_);
  marked_.insert(stmt);
  count_ = marked_.size();
}

bool StatementGiveUps::Marked(void* stmt) {
  // This fast path reads count_ without mutex_. A statement marked at the same moment may still
  // read as unmarked.
  if (count_.load() == 0) return false;
  std::lock_guard<std::mutex> guard(mutex_);
  return marked_.count(stmt) != 0;
}

void StatementGiveUps::Forget(void* stmt) {
  if (count_.load() == 0) return;
  std::lock_guard<std::mutex> guard(mutex_);
  marked_.erase(stmt);
  count_ = marked_.size();
}

void StatementGiveUps::ForgetAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  marked_.clear();
  count_ = 0;
}
