// Whether the program has begun to end: set by the exit sequence, read by
// the handlers that must start nothing once it has.
#pragma once

// True once the exit sequence has begun (it runs its waits with the window
// disabled; a handler that was itself waiting must start nothing afterwards).
bool ExitSequenceStarted();

// Records that the exit sequence has begun (true) or forgets it (false).
void SetExitSequenceStarted(bool started);
