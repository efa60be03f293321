// Holding a control disabled for the length of one piece of work on the UI
// thread that lets events in (an export): the enablings that the control
// accesses ask for meanwhile (a run ending, a stop button) are remembered
// instead of applied, so the control cannot be used before the work is done,
// and releasing the hold gives it the state the rest of the program asked
// for last.
#pragma once

#include <QWidget>

namespace widgets {

// Disables `widget` and remembers its state until ReleaseEnableHold. A
// widget already held stays held as it is. UI thread only.
void HoldDisabled(QWidget* widget);

// True while `widget` is held.
bool EnableHeld(const QWidget* widget);

// Ends the hold: `widget` takes the state last asked for through
// SetEnabledUnlessHeld while it was held, or, when none was, the state it had
// when the hold began. Nothing for a widget not held.
void ReleaseEnableHold(QWidget* widget);

// Enables or disables `widget`; while it is held, only remembers `enabled`.
void SetEnabledUnlessHeld(QWidget* widget, bool enabled);

}  // namespace widgets
