#include "platform/worker_thread.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

namespace platform {

void WaitProcessingEvents(const std::function<bool()>& done) {
  QCoreApplication* app = QCoreApplication::instance();
  const bool ui_thread = app != nullptr && QThread::currentThread() == app->thread();
  while (!done()) {
    if (ui_thread) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (done()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) thread_.join();
}

bool WorkerThread::Start(std::function<void()> routine) {
  if (running_->load()) return false;
  if (thread_.joinable()) thread_.join();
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

}  // namespace platform
