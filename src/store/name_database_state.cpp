/*
 * Counts running loads in one atomic. Readiness needs zero running loads and an open handle.
 */
#include "store/name_database_state.h"

#include <atomic>

#include "store/name_database.h"

namespace {

std::atomic<int> runningLoads{0};

}  // namespace

bool NameDatabaseReady() {
  // The acquire load pairs with the load scope's decrement.
  return runningLoads.load(std::memory_order_acquire) == 0 && NameDatabase.GetHandle() != nullptr;
}

NameDatabaseLoadScope::NameDatabaseLoadScope() { runningLoads.fetch_add(1, std::memory_order_acq_rel); }

NameDatabaseLoadScope::~NameDatabaseLoadScope() { runningLoads.fetch_sub(1, std::memory_order_acq_rel); }
