#include "engine/generation/generation_thread.h"

#include <chrono>

#include "engine/generation/generate_names.h"

GenerationWorker GenerationThread;

namespace {
constexpr auto kWaitStep = std::chrono::milliseconds(2);
}  // namespace

GenerationWorker::~GenerationWorker() {
  if (thread_.joinable()) thread_.join();
}

bool GenerationWorker::Start() {
  if (running_.load()) return false;
  JoinFinished();
  running_ = true;
  thread_ = std::thread([this] {
    GenerationThreadMain(0);
    running_ = false;
  });
  return true;
}

void GenerationWorker::Wait(const std::function<void()>& process_events) {
  while (running_.load()) {
    if (process_events) process_events();
    std::this_thread::sleep_for(kWaitStep);
  }
  JoinFinished();
}

void GenerationWorker::JoinFinished() {
  if (thread_.joinable() && !running_.load()) thread_.join();
}
