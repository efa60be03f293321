/*
 * Ends the process at once, unless a test hook set under the mutex takes the call instead.
 */
#include "platform/process_exit.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex hook_mutex;
std::function<void(int)> hook;

}  // namespace

void EndProcessNow(int code) {
  {
    std::lock_guard<std::mutex> guard(hook_mutex);
    if (hook) {
      hook(code);
      return;
    }
  }
  // A null stream flushes every output stream; _exit then skips atexit handlers and static
  // destructors.
  std::fflush(nullptr);
  _exit(code);
}

void SetEndProcessHookForTesting(std::function<void(int)> new_hook) {
  std::lock_guard<std::mutex> guard(hook_mutex);
  hook = std::move(new_hook);
}

}  // namespace platform
