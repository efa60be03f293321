/*
 * Reports the failure to GoogleTest, flushes both standard streams by hand, then leaves through
 * _Exit, which runs no atexit handlers and no static destructors.
 */
#include "support/thread_deadline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

void FailAndLeave(const std::string& what, std::source_location where) {
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << what << ": the thread is left as it is, and the test binary ends here";
  std::fflush(stdout);
  std::fflush(stderr);
  // _Exit writes nothing out itself, hence the flushes before it.
  std::_Exit(1);
}
