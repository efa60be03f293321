#include "store/connection_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using std::chrono::milliseconds;

// Far above any normal wait here: a lock that is let go is had well before.
constexpr milliseconds kLongPatience(60000);

TEST(ConnectionLockTest, TheHoldingThreadTakesItAgainAtOnce) {
  ConnectionLock lock;
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  EXPECT_TRUE(lock.Lock(milliseconds(0)));
  lock.Unlock();
  // Still held once: another thread cannot have it.
  EXPECT_FALSE(std::async(std::launch::async, [&] { return lock.Lock(milliseconds(0)); }).get());
  lock.Unlock();
  EXPECT_TRUE(std::async(std::launch::async, [&] {
                const bool taken = lock.Lock(milliseconds(0));
                if (taken) lock.Unlock();
                return taken;
              }).get());
}

// An operation that lets go within the patience is waited for.
TEST(ConnectionLockTest, AWaiterHasTheLockOnceItsHolderLetsGo) {
  ConnectionLock lock;
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  auto waiter = std::async(std::launch::async, [&] {
    const bool taken = lock.Lock(kLongPatience);
    if (taken) lock.Unlock();
    return taken;
  });
  std::this_thread::sleep_for(milliseconds(50));
  lock.Unlock();
  EXPECT_TRUE(waiter.get());
}

// A holder that never lets go (an engine stuck in a query) is given up on:
// every waiter returns, the ones that came first and the ones that came late.
TEST(ConnectionLockTest, AStuckHolderIsGivenUpOn) {
  ConnectionLock lock;
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  auto early = std::async(std::launch::async, [&] { return lock.Lock(milliseconds(100)); });
  EXPECT_FALSE(early.get());
  auto late = std::async(std::launch::async, [&] { return lock.Lock(milliseconds(100)); });
  EXPECT_FALSE(late.get());
  lock.Unlock();
}

}  // namespace
