// GenerationThread: the one worker thread that runs generation runs.
//
// How the UI thread uses it (one run at a time):
//
//   Start a run (StartGenerationRun, 按钮_起名 in the high-score mode):
//     end the active run first (below), empty the mode's list, then
//     GenerationThread.Start(); the handler returns at once.
//
//   Pause / resume: generationPaused = 1 / 0 (frame/globals.h). Only the
//     high-score and super-auspicious loops wait on it.
//
//   End the active run (EndActiveRun; used by the stop buttons, by every start
//   while a run is active and by the main window's teardown):
//     if (GenerationThread.IsRunning()) {
//       generationStopRequested = 1;
//       GenerationThread.Wait(process_events);
//     }
//   `process_events` must let the UI thread handle its pending events
//   (QCoreApplication::processEvents): the run carries every control access
//   and message box to the UI thread and waits for it, so a wait that does
//   not process events never ends. Because events are processed, buttons stay
//   live during the wait: the UI must make sure that a click arriving then
//   neither starts a second wait nor a second run (Start refuses while a run
//   is active, but the handler's other steps would still run).
//
//   Teardown: end the active run as above before NameDatabase is closed and
//   before the windows go; the object's destructor only joins a finished
//   thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class GenerationWorker {
 public:
  GenerationWorker() = default;
  // Joins a thread that is still joinable (end the run first: see above).
  ~GenerationWorker();
  GenerationWorker(const GenerationWorker&) = delete;
  GenerationWorker& operator=(const GenerationWorker&) = delete;

  // Starts GenerationThreadMain(0) on a new thread. Returns false, and starts
  // nothing, while the previous run is still active. Call on the UI thread.
  bool Start();

  // True from Start until GenerateNames has returned.
  bool IsRunning() const { return running_.load(); }

  // Waits until the active run has ended, calling `process_events` every few
  // milliseconds meanwhile; returns at once when no run is active. Call on
  // the UI thread.
  void Wait(const std::function<void()>& process_events);

 private:
  void JoinFinished();

  std::thread thread_;
  std::atomic<bool> running_{false};
};

// The program's one generation worker.
extern GenerationWorker GenerationThread;
