#include "engine/generation/generation_thread.h"

#include "engine/generation/generate_names.h"
#include "frame/globals.h"

platform::WorkerThread GenerationThread;

bool StartGenerationThread() {
  return GenerationThread.Start([] { GenerationThreadMain(0); });
}

bool GenerationRunActive() { return GenerationThread.Running(); }

void StopGenerationRunAndWait() {
  if (GenerationThread.Running()) generationStopRequested = 1;
  GenerationThread.WaitProcessingEvents();
}
