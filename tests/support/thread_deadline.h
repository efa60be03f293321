// Waiting for a thread that may never end: a load stuck in a library's
// constructor, or a read that waits on a FIFO for a writer. A test waits up
// to a deadline far beyond the normal time; a thread still going then fails
// the test, and the test binary ends at once instead of joining it. Neither a
// join nor the process's normal exit could return: a thread stuck in a
// library's constructor holds the dynamic loader's lock, which the exit's
// unloading takes too.
#pragma once

#include <chrono>
#include <future>
#include <source_location>
#include <string>

#include "support/deadline.h"

// Fails the current test at `where`, saying `what`, and ends the test binary
// at once with exit code 1, running no exit handlers and joining no thread.
[[noreturn]] void FailAndLeave(const std::string& what,
                               std::source_location where = std::source_location::current());

// Returns once `done` is ready; when it is not within `deadline`,
// FailAndLeave(what).
template <typename T>
void AwaitOrLeave(const std::future<T>& done, std::chrono::seconds deadline, const std::string& what,
                  std::source_location where = std::source_location::current()) {
  if (done.wait_for(deadline) != std::future_status::ready) FailAndLeave(what, where);
}
