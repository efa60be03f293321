#include "engine/generation/scoring_loop.h"

#include "controls/main_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/name_analysis.h"
#include "engine/run_state.h"
#include "engine/score_name.h"
#include "frame/find_text.h"
#include "frame/globals.h"

bool ScoringLoop::Run() {
  candidate_count_ = RunGivenNames.size();
  next_row_ = 1;
  NameAnalysis analysis;
  for (size_t i = 1; i <= candidate_count_; ++i) {
    if (!PassCheckPoint(WaitsWhilePaused())) return false;
    const std::string& candidate = RunGivenNames[i - 1];
    BeforeSkipTest(i);
    // The family name is read once per candidate and serves its skip test,
    // its score and its row.
    const std::string surname = ReadSurname();
    if (ContainsText(candidate, surname)) continue;
    BeforeScoring(i);
    const int32_t score = ScoreName(surname, candidate, &analysis);
    if (Accepts(score)) {
      AddRow(surname, candidate, NameListRowCells(next_row_, surname, candidate, analysis, score));
      ++next_row_;
    }
    if (!AfterScored()) break;
  }
  // A stop that came while the last candidate was scored ends the run as
  // well: the mode then skips its end steps (sort, completion texts).
  return !RunStopRequested();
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
