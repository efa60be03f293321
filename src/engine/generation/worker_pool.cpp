/*
 * Runs one job on a fixed set of workers. The constructor starts a thread for each worker from 1
 * up. RunOnAll publishes the job under mutex_ and bumps round_, runs worker 0 itself, and then
 * waits until running_ drops to zero. Meanwhile each Serve loop wakes on the new round, runs its
 * share without the lock and records its exception slot. A separate process-wide count picks how
 * many scoring workers to use.
 */
#include "engine/generation/worker_pool.h"

#include <atomic>

namespace {
// 0 means no count was chosen, so ScoringWorkerCount falls back to the cores.
std::atomic<size_t> chosenWorkerCount{0};
}  // namespace

// errors_ holds one slot per worker, so its size is the worker count; WorkerPool(0) is raised to 1
// and starts no thread.
WorkerPool::WorkerPool(size_t workers) : errors_(workers < 1 ? 1 : workers) {
  for (size_t w = 1; w < errors_.size(); ++w) threads_.emplace_back([this, w] { Serve(w); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so a waiting Serve cannot miss it between its predicate check and its
    // wait.
    ending_ = true;
  }
  job_ready_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::RunOnAll(const std::function<void(size_t worker)>& job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    // Counts only the threads; worker 0 runs on the caller and is awaited by the call itself.
    running_ = threads_.size();
    // Serve compares this with the last round it ran, so a spurious wake-up never runs a job
    // twice.
    ++round_;
    for (std::exception_ptr& error : errors_) error = nullptr;
  }
  job_ready_.notify_all();
  try {
    job(0);
  } catch (...) {
    errors_[0] = std::current_exception();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  job_done_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
  for (const std::exception_ptr& error : errors_) {
    if (error) std::rethrow_exception(error);
  }
}

void WorkerPool::Serve(size_t worker) {
  size_t done_round = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    job_ready_.wait(lock, [&] { return ending_ || round_ != done_round; });
    if (ending_) return;
    done_round = round_;
    // The referenced job lives until RunOnAll returns, which happens only after every thread has
    // decremented running_.
    const std::function<void(size_t)>& job = *job_;
    lock.unlock();
    std::exception_ptr error;
    try {
      job(worker);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    errors_[worker] = error;
    // Only the last thread to finish wakes RunOnAll.
    if (--running_ == 0) job_done_.notify_one();
  }
}

size_t ScoringWorkerCount() {
  const size_t chosen = chosenWorkerCount.load(std::memory_order_relaxed);
  if (chosen != 0) return chosen;
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may report 0 when the count is unknown.
  return cores == 0 ? 1 : cores;
}

void SetScoringWorkerCount(size_t count) { chosenWorkerCount.store(count, std::memory_order_relaxed); }
