// The windows of other programs on the test's X server, as a window manager
// sees them: found by title with xwininfo, their process read with xprop, and
// keys sent to them as a user's key press would reach them.
#pragma once

#include <sys/types.h>

#include <QString>

#include <vector>

// The ids of the windows titled `title` that are shown (mapped and viewable)
// on the server `display` (":N"; the test's own when empty).
std::vector<unsigned long> ShownWindows(const QString& title, const QString& display = QString());

// Whether a window titled `title` is shown on the server `display`.
bool WindowShown(const QString& title, const QString& display = QString());

// The process that created window `id` (its _NET_WM_PID); 0 when it names
// none.
pid_t WindowProcess(unsigned long id);

// Presses and releases the key `keysym` (an X keysym, such as XK_Return) in
// window `id`, without modifiers. False when the server cannot be reached.
bool PressKey(unsigned long id, unsigned long keysym);
