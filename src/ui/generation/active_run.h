// The one generation run of the program, as the windows start and end it.
//
// Ending a run waits for it while the UI thread goes on processing events (the
// run may be waiting for one of its control accesses), so the buttons stay
// live during that wait. A click on a generation control that arrives then is
// dropped: a double click on 停止 stops once, and a start clicked while a stop
// (or another start) is ending the run neither empties a list nor starts a
// second run. The teardown of the main window still waits, however it is
// reached: it must not close the name database under a running run.
#pragma once

#include <chrono>
#include <string>

// When a run is active: requests its stop and returns once GenerateNames has
// returned, processing the UI thread's events meanwhile. The run skips its
// mode's end steps and performs its end of run. Returns at once otherwise.
void EndActiveRun();

// As EndActiveRun, but waits at most `limit`: false when the run still runs
// by then (asked to stop). For the exit, which must not wait for ever on a
// run that waits for a stuck database.
bool EndActiveRunWithin(std::chrono::milliseconds limit);

// EndActiveRun; then empties `list` of the main window (GBK name; "" for no
// list) and starts GenerationThread with GenerationThreadMain(0). Returns at
// once; the run proceeds on the worker. Does nothing while
// GenerationControlsBusy(), and starts nothing when the program began to end
// during the wait.
void StartGenerationRun(const std::string& list = "");

// True while EndActiveRun waits, and once the main window's teardown has
// begun: the click handlers of the generation controls then do nothing.
bool GenerationControlsBusy();

// For a handler that has just called EndActiveRun: false when the program
// began to end during the wait, so the handler must start nothing.
bool MayStartAfterWait();
