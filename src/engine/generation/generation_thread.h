// GenerationThread: the one worker thread that runs generation runs, and the
// two steps the UI thread takes with it.
//
// How the UI thread uses it (one run at a time):
//
//   Start a run (StartGenerationRun, 按钮_起名 in the high-score mode):
//     EndActiveRun (below), empty the mode's list, then StartGenerationThread();
//     the handler returns at once and the run proceeds on the worker.
//
//   Pause / resume: generationPaused = 1 / 0 (frame/globals.h). Only the
//     high-score and super-auspicious loops wait on it, at their next
//     candidate, in 10 ms steps.
//
//   End the active run (EndActiveRun: the stop buttons, every start while a
//     run is active): StopGenerationRunAndWait(). It sets
//     generationStopRequested and waits until GenerateNames has returned,
//     processing the UI thread's events meanwhile: the run carries its
//     control accesses and message boxes to the UI thread and may be waiting
//     for one, so a wait that processed no events could never end. The run
//     looks at the request at its next check point (before each candidate,
//     at each 10 ms pause step), skips its mode's end steps and performs its
//     end of run. A database lookup under way finishes first: one that waits
//     for a connection another thread holds gives up only after
//     SqliteDatabase::kConnectionWait (seconds), and one stuck inside the
//     engine does not return at all. Because events are processed, the
//     buttons stay live during the wait: the UI must keep a click that
//     arrives then from starting a second wait or a second run
//     (StartGenerationThread refuses while the run is active, but the
//     handler's other steps, such as emptying a list, would still happen).
//
//   Ends of the program: the exit sequence uses StopGenerationRunAndWaitFor
//     (through EndActiveRunWithin), the save at a lost display asks with
//     GenerationRunEndedElseAskToStop, both for a few seconds at most before
//     NameDatabase would be closed; a run still going then (stuck in or
//     waiting for the engine) is left, with the database open under it.
#pragma once

#include <chrono>

#include "platform/worker_thread.h"

// The program's one generation worker.
extern platform::WorkerThread GenerationThread;

// Starts GenerationThreadMain(0) on GenerationThread. Returns false, and
// starts nothing, while the previous run is still active. UI thread only.
bool StartGenerationThread();

// True from StartGenerationThread until GenerateNames has returned.
bool GenerationRunActive();

// True once no run is active; until then requests its stop, so a wait tests
// it again and again. (A run that has started but not yet passed its
// prologue clears the request there: one made once before that would be
// lost, leaving the wait to the run's natural end.)
bool GenerationRunEndedElseAskToStop();

// When a run is active: requests its stop and waits until it has ended,
// processing the UI thread's events meanwhile. Returns at once otherwise.
// UI thread only.
void StopGenerationRunAndWait();

// As StopGenerationRunAndWait, but waits at most `limit`. True when no run is
// active any more; false when it still runs by then (its stop stays
// requested, and GenerationThread must outlive it).
bool StopGenerationRunAndWaitFor(std::chrono::milliseconds limit);
