#include "engine/generation/generation_thread.h"

#include "engine/generation/generate_names.h"
#include "frame/globals.h"

platform::WorkerThread GenerationThread;

bool StartGenerationThread() {
  return GenerationThread.Start([] { GenerationThreadMain(0); });
}

bool GenerationRunActive() { return GenerationThread.Running(); }

namespace {

// True once the run has ended; until then requests its stop. The request is
// made again at every test: a run that has started but not yet passed its
// prologue clears the flag there, and a request made once before that would
// be lost, leaving the wait to the run's natural end.
bool RunEndedElseAskToStop() {
  if (!GenerationThread.Running()) return true;
  generationStopRequested = 1;
  return false;
}

}  // namespace

void StopGenerationRunAndWait() {
  platform::WaitProcessingEvents(RunEndedElseAskToStop);
  GenerationThread.WaitProcessingEvents();
}

bool StopGenerationRunAndWaitFor(std::chrono::milliseconds limit) {
  if (!platform::WaitProcessingEventsFor(RunEndedElseAskToStop, limit)) return false;
  return GenerationThread.WaitProcessingEventsFor(std::chrono::milliseconds(0));
}
