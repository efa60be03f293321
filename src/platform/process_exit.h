// Ending the process at once, the stand-in for ExitProcess: nothing of the
// program's exit sequence runs and no file is written.
#pragma once

#include <functional>

namespace platform {

// Ends the process with `code` (standard streams are flushed first). While a
// test hook is set, the hook is called instead and EndProcessNow returns.
void EndProcessNow(int code);

// Test hook for EndProcessNow; an empty function removes it.
void SetEndProcessHookForTesting(std::function<void(int)> hook);

}  // namespace platform
