/*
 * Guards starting and stopping generation runs. Stopping waits for the running thread while a
 * depth counter marks the wait. Starting refuses while such a wait or the exit sequence is under
 * way.
 */
#include "ui/generation/active_run.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generation_thread.h"
#include "platform/forms.h"
#include "ui/main_window/exit_state.h"

namespace {

// How many EndActiveRun calls are waiting (a teardown reached during a wait
// nests a second one).
int endingRunDepth = 0;

}  // namespace

void EndActiveRun() {
  if (!GenerationRunActive()) return;
  ++endingRunDepth;
  StopGenerationRunAndWait();
  --endingRunDepth;
}

bool EndActiveRunWithin(std::chrono::milliseconds limit) {
  if (!GenerationRunActive()) return true;
  ++endingRunDepth;
  const bool ended = StopGenerationRunAndWaitFor(limit);
  --endingRunDepth;
  return ended;
}

bool GenerationControlsBusy() { return endingRunDepth > 0 || ExitSequenceStarted(); }

bool MayStartAfterWait() { return !ExitSequenceStarted(); }

void StartGenerationRun(const std::string& list) {
  if (GenerationControlsBusy()) return;
  EndActiveRun();
  // Exit is checked again after the wait, since the exit sequence may have started while it ran.
  if (!MayStartAfterWait()) return;
  // An empty list name starts the thread without clearing any list.
  if (!list.empty()) forms::ListClear(main_controls::kMainWindow, list);
  StartGenerationThread();
}
