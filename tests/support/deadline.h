// The one deadline of the tests' waits for something to end or appear: a
// process, a window, a box, a thread, a reply, an X server's display.
//
// It is far above any normal time (such a wait takes at most a few seconds
// on an idle machine, under the sanitizers too), so that only a hang reaches
// it and a machine whose cores are all busy with other work still passes;
// and it is well below ctest's timeout for a test (tests/CMakeLists.txt), so
// that a hang fails with the test's own message. A test whose point is a
// duration does not wait for it: durations are measured in bench/.
#pragma once

#include <chrono>

inline constexpr std::chrono::seconds kHangDeadline{120};

// The same in milliseconds, for Qt's waits.
inline constexpr int kHangDeadlineMs = static_cast<int>(std::chrono::milliseconds(kHangDeadline).count());
