/*
 * Runs one routine at a time on a background thread and lets the caller wait for it while Qt
 * events keep being processed. The routine clears the running_ flag when it returns; the waits
 * poll that flag every millisecond and then join the thread. Start refuses while a routine runs
 * and joins a finished earlier thread before launching the next; the destructor joins one still
 * running.
 */
#include "platform/worker_thread.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

namespace platform {

namespace {

// Waits until `done()` or, with a deadline, until the deadline has passed;
// true when `done()`.
bool WaitProcessingEventsUntil(const std::function<bool()>& done,
                               const std::chrono::steady_clock::time_point* deadline) {
  QCoreApplication* app = QCoreApplication::instance();
  // Events are processed only on the QCoreApplication's thread; any other thread merely sleeps
  // between checks.
  const bool ui_thread = app != nullptr && QThread::currentThread() == app->thread();
  while (!done()) {
    if (ui_thread) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Checked again after processing events, so a finish seen there returns true even when the
    // deadline has passed.
    if (done()) break;
    if (deadline != nullptr && std::chrono::steady_clock::now() >= *deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

void WaitProcessingEvents(const std::function<bool()>& done) { WaitProcessingEventsUntil(done, nullptr); }

bool WaitProcessingEventsFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  return WaitProcessingEventsUntil(done, &deadline);
}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) thread_.join();
}

bool WorkerThread::Start(std::function<void()> routine) {
  if (running_->load()) return false;
  if (thread_.joinable()) thread_.join();
  // Set before the thread starts, so Running() is already true when Start returns.
  running_->store(true);
  auto running = running_;
  thread_ = std::thread([routine = std::move(routine), running] {
    routine();
    running->store(false);
  });
  return true;
}

bool WorkerThread::Running() const { return running_->load(); }

void WorkerThread::WaitProcessingEvents() {
  if (!thread_.joinable()) return;
  auto running = running_;
  platform::WaitProcessingEvents([running] { return !running->load(); });
  // A wait nested in the events processed above (a second handler waiting for
  // the same routine) may have joined the thread already.
  if (thread_.joinable()) thread_.join();
}

bool WorkerThread::WaitProcessingEventsFor(std::chrono::milliseconds limit) {
  if (!thread_.joinable()) return true;
  auto running = running_;
  if (!platform::WaitProcessingEventsFor([running] { return !running->load(); }, limit)) return false;
  if (thread_.joinable()) thread_.join();
  return true;
}

}  // namespace platform
