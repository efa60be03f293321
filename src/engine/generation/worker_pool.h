// A fixed set of threads that run one job together and wait for the next.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  // A pool of `workers` workers (at least one): the calling thread is worker
  // 0, the others are threads of their own, started here.
  explicit WorkerPool(size_t workers);
  // Ends and joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  size_t size() const { return threads_.size() + 1; }

  // Runs job(w) once for every worker w, job(0) on the calling thread, and
  // returns when every call has returned. When calls threw, rethrows the
  // exception of the lowest-numbered one.
  void RunOnAll(const std::function<void(size_t worker)>& job);

 private:
  void Serve(size_t worker);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable job_ready_;
  std::condition_variable job_done_;
  const std::function<void(size_t)>* job_ = nullptr;
  size_t round_ = 0;     // counts the jobs handed out
  size_t running_ = 0;   // threads still in the current job
  bool ending_ = false;
  std::vector<std::exception_ptr> errors_;  // by worker
};

// How many workers score a run's candidates: the machine's cores (one where
// it reports none), unless SetScoringWorkerCount chose a number.
size_t ScoringWorkerCount();

// Makes ScoringWorkerCount return `count`; 0 returns to the machine's cores.
// For tests and benchmarks that compare worker counts.
void SetScoringWorkerCount(size_t count);
