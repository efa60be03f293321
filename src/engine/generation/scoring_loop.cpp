#include "engine/generation/scoring_loop.h"

#include <algorithm>
#include <vector>

#include "controls/main_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/worker_pool.h"
#include "engine/luck_table.h"
#include "engine/name_analysis.h"
#include "engine/run_state.h"
#include "engine/score_name.h"
#include "frame/find_text.h"
#include "frame/globals.h"

namespace {

// Candidates scored ahead at a time: a block takes one worker a few ms at
// most, so a pause or stop is answered well within 50 ms.
constexpr size_t kBlockSize = 1 << 14;
constexpr auto kProgressPace = std::chrono::milliseconds(50);
constexpr size_t kProgressCheckEvery = 64;

// What the workers found out about one candidate of a block.
struct ScoredCandidate {
  bool skipped = false;   // holds the family name
  bool accepted = false;  // scored, and the mode accepts the score
  forms::Cells cells;     // accepted: the row, numbered when it is written
};

}  // namespace

bool ScoringLoop::Run() {
  candidate_count_ = RunGivenNames.size();
  next_row_ = 1;
  const std::string surname = ReadSurname();
  const LuckTable luck = LuckTable::Read();
  CharacterTable.BuildIndex();

  WorkerPool pool(ScoringWorkerCount());
  std::vector<NameAnalysis> analyses(pool.size());
  std::vector<ScoredCandidate> block(std::min(kBlockSize, candidate_count_));
  for (size_t first = 0; first < candidate_count_; first += kBlockSize) {
    const size_t count = std::min(kBlockSize, candidate_count_ - first);
    const size_t share = (count + pool.size() - 1) / pool.size();
    pool.RunOnAll([&](size_t worker) {
      const size_t end = std::min(count, (worker + 1) * share);
      for (size_t j = worker * share; j < end; ++j) {
        const std::string& candidate = RunGivenNames[first + j];
        ScoredCandidate& scored = block[j];
        scored.skipped = ContainsText(candidate, surname);
        scored.accepted = false;
        if (scored.skipped) continue;
        const int32_t score = ScoreName(surname, candidate, luck, &analyses[worker]);
        scored.accepted = Accepts(score);
        if (scored.accepted) scored.cells = NameListRowCells(0, surname, candidate, analyses[worker], score);
      }
    });

    for (size_t j = 0; j < count; ++j) {
      const size_t i = first + j + 1;
      if (!PassCheckPoint(WaitsWhilePaused())) return false;
      BeforeSkipTest(i);
      ScoredCandidate& scored = block[j];
      if (scored.skipped) continue;
      BeforeScoring(i);
      if (scored.accepted) {
        // Rows are numbered in candidate order, known only here.
        scored.cells[0] = std::to_string(next_row_);
        AddRow(surname, RunGivenNames[i - 1], std::move(scored.cells));
        ++next_row_;
      }
      if (!AfterScored()) return !RunStopRequested();
    }
  }
  // A stop that came while the last candidate was scored ends the run as
  // well: the mode then skips its end steps (sort, completion texts).
  return !RunStopRequested();
}

bool ScoringLoop::ProgressDue(size_t i) {
  if (i == candidate_count_) return true;
  if (++calls_since_clock_ < kProgressCheckEvery) return false;
  calls_since_clock_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_progress_ < kProgressPace) return false;
  last_progress_ = now;
  return true;
}

void ScoringLoop::EnablePauseOnFirstRow(const std::string& pause_button) {
  if (next_row_ != 2 || pause_enabled_) return;
  forms::SetEnabled(main_controls::kMainWindow, pause_button, true);
  pause_enabled_ = true;
}

void ScoringLoop::ShowProgress(const std::string& text) const {
  using main_controls::kMainWindow;
  using main_controls::kStatusLabel;
  if (!WaitsWhilePaused()) return forms::PostText(kMainWindow, kStatusLabel, text);
  forms::PostTextWhile(kMainWindow, kStatusLabel, text,
                       [] { return generationPaused.load(std::memory_order_relaxed) == 0; });
}
