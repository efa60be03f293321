// The places where a generation run looks at the UI thread's pause and stop
// requests (generationPaused, generationStopRequested).
#pragma once

// Lets the platform process pending events; on the worker this is only the
// moment at which the run looks at its requests.
void RunYield();

// True once a stop of the run has been requested.
bool RunStopRequested();

// The check point before each candidate of a scoring loop: yields; when
// `wait_while_paused` is set, waits while the run is paused in steps of 10 ms
// (yield, sleep 10 ms, test again), testing the stop request at every step.
// Returns false when the run must stop here, true to go on.
bool PassCheckPoint(bool wait_while_paused);

// Waits `milliseconds`, yielding meanwhile; returns early (false) when a stop
// is requested, else true.
bool WaitYielding(int milliseconds);
