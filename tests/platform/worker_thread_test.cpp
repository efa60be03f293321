#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/worker_thread.h"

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

}  // namespace
