// The scoring loop that the scored modes share: every candidate of
// RunGivenNames, in order, passes the check point, is skipped when it holds
// the family name, is scored with ScoreName and, when the mode accepts its
// score, becomes the next row. A mode supplies its acceptance test, how a row
// is written, and what it shows around each candidate.
//
// The family name and the luck table are read once, when the loop starts.
// The candidates are scored ahead, a block at a time, by ScoringWorkerCount()
// workers; the steps above then take the block's candidates one by one in
// order, so the rows, the texts and the answers to pause and stop are those
// of one worker scoring each candidate in its turn.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/forms.h"

class ScoringLoop {
 public:
  virtual ~ScoringLoop() = default;

  // Runs over RunGivenNames as it stands now. Returns false when a stop was
  // requested before the loop ended (also during its last candidate), true
  // when it went through (or the mode ended it).
  bool Run();

 protected:
  // Whether the check point waits while the run is paused.
  virtual bool WaitsWhilePaused() const = 0;
  // Before the skip test of candidate i (1-based).
  virtual void BeforeSkipTest(size_t i) {}
  // After the skip test, before candidate i is scored.
  virtual void BeforeScoring(size_t i) {}
  // Called on every worker at the same time: reads nothing that changes.
  virtual bool Accepts(int32_t score) const = 0;
  // Writes the accepted candidate as row number nextRow(); `cells` are its
  // eight columns. The loop then counts the row.
  virtual void AddRow(const std::string& surname, const std::string& candidate, forms::Cells cells) = 0;
  // After every scored candidate, accepted or not. False ends the loop.
  virtual bool AfterScored() { return true; }

  // Whether candidate i should show its progress text: true for the last
  // candidate and at most once per kProgressPace otherwise, so the texts of a
  // run cost nothing per candidate.
  bool ProgressDue(size_t i);

  // Shows `text` in the status label as a progress text. In a loop that waits
  // while paused, a text that comes while the run is paused is dropped, so
  // the pause text stays until the run goes on.
  void ShowProgress(const std::string& text) const;

  // Enables the main window's `pause_button` once the loop has written its
  // first row (enabling it again after every later candidate would change
  // nothing, so it is done once).
  void EnablePauseOnFirstRow(const std::string& pause_button);

  // How many candidates the loop runs over (RunGivenNames when it began).
  size_t candidateCount() const { return candidate_count_; }
  // The number the next accepted row gets (1 for the first).
  int32_t nextRow() const { return next_row_; }

 private:
  size_t candidate_count_ = 0;
  int32_t next_row_ = 1;
  bool pause_enabled_ = false;
  // ProgressDue's clock: looked at every kProgressCheckEvery calls.
  std::chrono::steady_clock::time_point last_progress_{};
  size_t calls_since_clock_ = 0;
};
