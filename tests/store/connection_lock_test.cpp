#include "store/connection_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "support/thread_deadline.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Far above any normal wait here: a lock that is let go is had well before.
constexpr milliseconds kLongPatience(60000);

// The waiter's result once it has returned; a waiter that does not return
// fails the test at the hang deadline and leaves.
bool ResultOf(std::future<bool>& waiter, const char* what) {
  AwaitOrLeave(waiter, kHangDeadline, what);
  return waiter.get();
}

TEST(ConnectionLockTest, TheHoldingThreadTakesItAgainAtOnce) {
  ConnectionLock lock;
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  EXPECT_TRUE(lock.Lock(milliseconds(0)));
  lock.Unlock();
  // Still held once: another thread cannot have it.
  auto other = std::async(std::launch::async, [&] { return lock.Lock(milliseconds(0)); });
  EXPECT_FALSE(ResultOf(other, "the other thread did not return"));
  lock.Unlock();
  auto after = std::async(std::launch::async, [&] {
    const bool taken = lock.Lock(milliseconds(0));
    if (taken) lock.Unlock();
    return taken;
  });
  EXPECT_TRUE(ResultOf(after, "the thread after the holder did not return"));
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
  EXPECT_TRUE(ResultOf(waiter, "the waiter did not return"));
}

// A holder that never lets go (an engine stuck in a query) is given up on:
// every waiter returns, the ones that came first and the ones that came late.
TEST(ConnectionLockTest, AStuckHolderIsGivenUpOn) {
  ConnectionLock lock;
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  auto early = std::async(std::launch::async, [&] { return lock.Lock(milliseconds(100)); });
  EXPECT_FALSE(ResultOf(early, "the early waiter did not return"));
  auto late = std::async(std::launch::async, [&] { return lock.Lock(milliseconds(100)); });
  EXPECT_FALSE(ResultOf(late, "the late waiter did not return"));
  lock.Unlock();
}

// A clock for one waiting thread whose every reading the test answers in
// turn: between two looks of the waiter the test may change the holder or let
// go, and it sets the time the waiter sees. Other threads read the present
// time at once.
class AnsweredClock {
 public:
  ConnectionLock::Clock Clock() {
    return [this] {
      std::unique_lock<std::mutex> guard(mutex_);
      if (std::this_thread::get_id() != waiter_) return now_;
      asked_ = true;
      changed_.notify_all();
      changed_.wait(guard, [this] { return !asked_; });
      return now_;
    };
  }

  // Runs `lock.Lock(patience)` as the waiter, on its own thread; its result
  // is what the lock returned (the lock let go at once).
  std::future<bool> StartWaiter(ConnectionLock& lock, milliseconds patience) {
    return std::async(std::launch::async, [this, &lock, patience] {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        waiter_ = std::this_thread::get_id();
      }
      const bool taken = lock.Lock(patience);
      if (taken) lock.Unlock();
      std::lock_guard<std::mutex> guard(mutex_);
      waiter_ = std::thread::id();
      ended_ = true;
      changed_.notify_all();
      return taken;
    });
  }

  // Waits until the waiter reads the clock (true) or has returned (false).
  bool NextReading() {
    std::unique_lock<std::mutex> guard(mutex_);
    if (!changed_.wait_for(guard, kHangDeadline, [this] { return asked_ || ended_; }))
      FailAndLeave("the waiter neither read the clock nor returned");
    return asked_;
  }

  // Answers the waiter's reading with the present time.
  void Answer() {
    std::lock_guard<std::mutex> guard(mutex_);
    asked_ = false;
    changed_.notify_all();
  }

  nanoseconds Now() {
    std::lock_guard<std::mutex> guard(mutex_);
    return now_;
  }
  void Advance(nanoseconds by) {
    std::lock_guard<std::mutex> guard(mutex_);
    now_ += by;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  nanoseconds now_ = std::chrono::seconds(1000);
  std::thread::id waiter_;
  bool asked_ = false;
  bool ended_ = false;
};

// The test's thread lets go of the lock and takes it again while the waiter
// stands between two looks: to the lock, a new holder follows without a break.
void HandOver(ConnectionLock& lock) {
  lock.Unlock();
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
}

// A waiter that was stopped (the process stopped and continued, as Ctrl+Z or
// a debugger does) longer than the patience, while the holder it found or a
// new one held the lock only briefly, does not give up: it takes the lock
// once it is let go.
TEST(ConnectionLockTest, AWaiterStoppedLongerThanThePatienceTakesTheLock) {
  constexpr milliseconds kPatience(1000);
  for (const bool holder_changes : {false, true}) {
    AnsweredClock clock;
    ConnectionLock lock(clock.Clock());
    ASSERT_TRUE(lock.Lock(milliseconds(0)));
    std::future<bool> waiter = clock.StartWaiter(lock, kPatience);
    bool held = true;
    for (int reading = 0; clock.NextReading(); ++reading) {
      if (reading == 1) {
        // The waiter was stopped for ten times the patience before this look.
        clock.Advance(10 * kPatience);
        if (holder_changes) HandOver(lock);
      } else if (reading == 2 && held) {
        lock.Unlock();
        held = false;
      }
      clock.Answer();
    }
    if (held) lock.Unlock();
    EXPECT_TRUE(ResultOf(waiter, "the waiter did not return")) << "holder changes: " << holder_changes;
  }
}

// Holders that follow each other without a break, none of them for as long as
// the patience, are given up on once the waiter has waited twice the patience.
TEST(ConnectionLockTest, ChangingHoldersAreGivenUpOnAfterTwiceThePatience) {
  constexpr milliseconds kPatience(1000);
  constexpr milliseconds kBetweenLooks(50);
  // Far beyond the bound: the test lets go here, so that a waiter without
  // the bound takes the lock instead of waiting for ever.
  constexpr nanoseconds kGiveUpTheTest = 10 * kPatience;
  AnsweredClock clock;
  ConnectionLock lock(clock.Clock());
  ASSERT_TRUE(lock.Lock(milliseconds(0)));
  const nanoseconds start = clock.Now();
  std::future<bool> waiter = clock.StartWaiter(lock, kPatience);
  bool held = true;
  while (clock.NextReading()) {
    if (held && clock.Now() - start >= kGiveUpTheTest) {
      lock.Unlock();
      held = false;
    } else if (held) {
      HandOver(lock);
      clock.Advance(kBetweenLooks);
    }
    clock.Answer();
  }
  const nanoseconds waited = clock.Now() - start;
  if (held) lock.Unlock();
  EXPECT_FALSE(ResultOf(waiter, "the waiter did not return")) << "took the lock after " << waited.count() << " ns";
  EXPECT_GE(waited, 2 * kPatience - kBetweenLooks);
  EXPECT_LE(waited, 2 * kPatience + 2 * kBetweenLooks);
}

}  // namespace
