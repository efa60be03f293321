/*
 * Thin wrappers over the single GenerationThread worker: starting a run, asking whether one is
 * active, and stopping it by raising generationStopRequested while the UI thread's events keep
 * being processed.
 */
#include "engine/generation/generation_thread.h"

#include "engine/generation/generate_names.h"
#include "frame/globals.h"

platform::WorkerThread GenerationThread;

bool StartGenerationThread() {
  return GenerationThread.Start([] { GenerationThreadMain(0); });
}

bool GenerationRunActive() { return GenerationThread.Running(); }

// The request is set again on every call while the run lasts, so a wait that polls this renews a
// request that the run's prologue may have cleared.
bool GenerationRunEndedElseAskToStop() {
  if (!GenerationThread.Running()) return true;
  generationStopRequested = 1;
  return false;
}

void StopGenerationRunAndWait() {
  platform::WaitProcessingEvents(GenerationRunEndedElseAskToStop);
  GenerationThread.WaitProcessingEvents();
}

bool StopGenerationRunAndWaitFor(std::chrono::milliseconds limit) {
  if (!platform::WaitProcessingEventsFor(GenerationRunEndedElseAskToStop, limit)) return false;
  return GenerationThread.WaitProcessingEventsFor(std::chrono::milliseconds(0));
}
