/*
 * Handles the generate, pause and stop buttons of the high-score, super-auspicious and combination
 * pages. A click that arrives while GenerationControlsBusy() is dropped. Pause only flips the
 * shared generationPaused flag, the captions and the export button; it does not end the run. Stop
 * ends the run through EndActiveRun, gives the page's controls back, and on two of the pages sorts
 * the list.
 */
#include "ui/generation/generation_controls.h"

#include "controls/main_window_controls.h"
#include "engine/generation/list_sort.h"
#include "frame/globals.h"
#include "platform/forms.h"
#include "ui/generation/active_run.h"
#include "ui/generation/generation_control_texts.h"

namespace {

using namespace main_controls;

// The pause buttons of the two modes that wait while paused.
void TogglePause(const std::string& pause_button, const std::string& export_button) {
  if (GenerationControlsBusy()) return;
  // The caption decides the direction: 暂停 pauses, and any other caption, such as 继续, resumes.
  if (forms::GetText(kMainWindow, pause_button) == control_texts::kPause) {
    forms::SetText(kMainWindow, kStatusLabel, control_texts::kPaused);
    generationPaused = 1;
    // Pausing enables toolbar button 0 and the page's export button, so the rows found so far can
    // be exported.
    forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, true);
    forms::SetEnabled(kMainWindow, export_button, true);
    forms::SetText(kMainWindow, pause_button, control_texts::kResume);
  } else {
    generationPaused = 0;
    forms::SetText(kMainWindow, pause_button, control_texts::kPause);
    forms::SetEnabled(kMainWindow, export_button, false);
  }
}

}  // namespace

// StartGenerationRun makes the busy test itself.
void OnHighScoreGenerateClicked() { StartGenerationRun(kHighScoreList); }

void OnSuperAuspiciousGenerateClicked() {
  if (GenerationControlsBusy()) return;
  // When no master is checked, the must-have master is checked, so every super-auspicious run has
  // at least one element filter.
  if (!forms::IsChecked(kMainWindow, kMustHaveMaster) && !forms::IsChecked(kMainWindow, kMustNotHaveMaster) &&
      !forms::IsChecked(kMainWindow, kThirdCharMaster) && !forms::IsChecked(kMainWindow, kSecondCharMaster)) {
    forms::SetChecked(kMainWindow, kMustHaveMaster, true);
  }
  StartGenerationRun(kSuperList);
}

void OnHighScorePauseClicked() { TogglePause(kHighScorePause, kHighScoreExport); }

void OnSuperAuspiciousPauseClicked() { TogglePause(kSuperPause, kSuperExport); }

void OnHighScoreStopClicked() {
  if (GenerationControlsBusy()) return;
  EndActiveRun();
  // One more event pass runs after the run has returned and before the page's controls are
  // changed.
  forms::ProcessEvents();
  forms::SetVisible(kMainWindow, kProgressShape, false);
  forms::SetEnabled(kMainWindow, kHighScoreAgain, true);
  forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, true);
  forms::SetEnabled(kMainWindow, kHighScoreExport, true);
  forms::SetEnabled(kMainWindow, kHighScoreStop, false);
  forms::SetEnabled(kMainWindow, kHighScorePause, false);
  forms::SetText(kMainWindow, kHighScorePause, control_texts::kPause);
  // The flag is cleared so that a run stopped while paused does not leave the next run paused.
  generationPaused = 0;
  // The sort comes after EndActiveRun, once GenerateNames has returned and the run no longer adds
  // rows.
  SortHighScoreList();
}

void OnSuperAuspiciousStopClicked() {
  if (GenerationControlsBusy()) return;
  // The progress shape is hidden before the wait here, while the other stop handlers hide it after
  // the run has ended.
  forms::SetVisible(kMainWindow, kProgressShape, false);
  EndActiveRun();
  forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, true);
  forms::SetEnabled(kMainWindow, kElementFilterGroup, true);
  forms::SetEnabled(kMainWindow, kSuperStop, false);
  forms::SetEnabled(kMainWindow, kSuperPause, false);
  forms::SetText(kMainWindow, kSuperPause, control_texts::kPause);
  forms::SetEnabled(kMainWindow, kSuperGenerate, true);
  generationPaused = 0;
  forms::SetEnabled(kMainWindow, kSuperExport, true);
}

void OnCombinationStopClicked() {
  if (GenerationControlsBusy()) return;
  EndActiveRun();
  forms::SetVisible(kMainWindow, kProgressShape, false);
  forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, true);
  forms::SetEnabled(kMainWindow, kCombinationGenerate, true);
  forms::SetEnabled(kMainWindow, main_controls::kCombinationStop, false);
  forms::SetEnabled(kMainWindow, main_controls::kCombinationExport, true);
  // As on the high-score page, the list is sorted only after the run has ended.
  SortCombinationList();
}
