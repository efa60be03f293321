/*
 * Holds one file-local flag, false at start, behind a getter and setter.
 */
#include "ui/main_window/exit_state.h"

namespace {

bool exitSequenceStarted = false;

}  // namespace

bool ExitSequenceStarted() { return exitSequenceStarted; }

void SetExitSequenceStarted(bool started) { exitSequenceStarted = started; }
