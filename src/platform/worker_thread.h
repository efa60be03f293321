// Worker threads that the UI thread starts and waits for, and the waits that
// keep the windows alive: a worker may be waiting for the UI thread to carry
// out one of its control accesses, so the UI thread must go on processing its
// events while it waits for that worker.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

// Returns when `done()` is true. On the UI thread of a running application the
// pending events are processed between the tests (also the ones that workers
// post); elsewhere the caller sleeps between the tests. Tests about once a
// millisecond.
void WaitProcessingEvents(const std::function<bool()>& done);

// As WaitProcessingEvents, but for at most `limit`: false when `done()` is
// still false by then.
bool WaitProcessingEventsFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

// One worker thread at a time: the stand-in for a thread handle.
class WorkerThread {
 public:
  WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  // Joins a thread still running (without processing events).
  ~WorkerThread();

  // Starts `routine` on a new thread. A previous routine must have returned
  // (it is joined here); returns false, starting nothing, while it runs.
  bool Start(std::function<void()> routine);

  // True from Start until the routine has returned.
  bool Running() const;

  // Waits until the routine has returned (WaitProcessingEvents), then joins
  // the thread. Returns at once when no thread was started.
  void WaitProcessingEvents();

  // As WaitProcessingEvents, but for at most `limit`. True when the routine
  // returned (the thread is joined, or none was started); false when it still
  // runs: the thread is left as it is, and the object (whose destruction
  // would join it) must then outlive it.
  bool WaitProcessingEventsFor(std::chrono::milliseconds limit);

 private:
  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
