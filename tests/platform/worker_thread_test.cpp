#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/worker_thread.h"
#include "support/deadline.h"

namespace {

TEST(WorkerThread, AWaitNestedInTheEventsOfAnotherWaitEndsBoth) {
  platform::WorkerThread worker;
  std::atomic<bool> release{false};
  ASSERT_TRUE(worker.Start([&release] {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  bool nested_done = false;
  // A second handler that waits for the same routine while the first waits.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(20, [&release] { release = true; });
    worker.WaitProcessingEvents();
    nested_done = true;
  });
  worker.WaitProcessingEvents();
  EXPECT_TRUE(nested_done);
  EXPECT_FALSE(worker.Running());
}

// A bounded wait gives up on a routine that goes on, leaving it running and
// the events processed meanwhile; a later one sees the routine return.
TEST(WorkerThread, ABoundedWaitLeavesARoutineThatGoesOnRunning) {
  platform::WorkerThread worker;
  EXPECT_TRUE(worker.WaitProcessingEventsFor(std::chrono::milliseconds(0)));  // none started
  std::atomic<bool> release{false};
  ASSERT_TRUE(worker.Start([&release] {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  bool processed = false;
  QTimer::singleShot(0, [&processed] { processed = true; });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(worker.WaitProcessingEventsFor(std::chrono::milliseconds(200)));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  EXPECT_TRUE(processed);
  EXPECT_TRUE(worker.Running());
  release = true;
  EXPECT_TRUE(worker.WaitProcessingEventsFor(kHangDeadline));
  EXPECT_FALSE(worker.Running());
}

}  // namespace
