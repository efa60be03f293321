#include "engine/generation/generate_names.h"

#include <new>

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/generation/character_records.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/naming_modes.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/surname_check.h"
#include "engine/run_state.h"
#include "frame/globals.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"

namespace {

using namespace main_controls;

void BeginRun() {
  forms::SetText(kMainWindow, kStatusLabel, run_texts::kRunStarting);
  forms::SetVisible(kMainWindow, kProgressShape, true);
  forms::SetEnabled(kMainWindow, kHighScoreStop, true);
  forms::SetEnabled(kMainWindow, kSuperStop, true);
  generationPaused = 0;
  generationStopRequested = 0;
  forms::SetVisible(candidate_controls::kCandidateWindow, kWholeWindow, false);
  forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, false);
  forms::SetEnabled(kMainWindow, kModeMenuItem, false);
  // The run state of the previous run goes; its memory goes with it.
  TextArray().swap(CharacterPool);
  RunGivenNames.clear();
}

void EndRun() {
  forms::SetToolbarButtonEnabled(kMainWindow, kToolbar, 0, true);
  forms::SetEnabled(kMainWindow, kModeMenuItem, true);
  forms::SetVisible(kMainWindow, kProgressShape, false);
  forms::SetEnabled(kMainWindow, kHighScoreExport, true);
  forms::SetEnabled(kMainWindow, kNicknameGenerate, true);
  forms::SetEnabled(kMainWindow, kCombinationGenerate, true);
  forms::SetEnabled(kMainWindow, kSuperGenerate, true);
  forms::SetEnabled(kMainWindow, kHighScoreAgain, true);
}

// The body of a run after the family name is accepted: the input checks,
// the pool blocks, the character table, the candidate builders and the
// scoring loops. Each step visits the modes whose radio button is checked at that
// moment (the radio buttons are exclusive, so one mode's blocks run).
// Returns when a mode refuses its inputs or a stop request ends a builder or
// a loop.
void RunModeBlocks(std::vector<std::unique_ptr<NamingMode>>& modes, GenerationRun& run) {
  for (auto& mode : modes) {
    if (IsTicked(mode->RadioButton()) && !mode->AcceptsInputs()) return;
  }
  for (auto& mode : modes) {
    if (IsTicked(mode->RadioButton())) mode->BuildPool(run);
  }
  RebuildCharacterTable();
  for (auto& mode : modes) {
    if (IsTicked(mode->RadioButton()) && !mode->BuildCandidates(run)) return;
  }
  for (auto& mode : modes) {
    if (IsTicked(mode->RadioButton()) && !mode->ScoreCandidates(run)) return;
  }
}

// RunModeBlocks; when memory runs out on the way, the run drops its
// candidates (its bulk, so that what follows finds memory again), gives the
// checked mode's controls back as its end steps would, and says why it ended.
void RunModes(GenerationRun& run) {
  std::vector<std::unique_ptr<NamingMode>> modes = MakeNamingModes();
  try {
    RunModeBlocks(modes, run);
  } catch (const std::bad_alloc&) {
    RunGivenNames.clear();
    TextArray().swap(CharacterPool);
    CharacterTable.Clear();
    for (auto& mode : modes) {
      if (IsTicked(mode->RadioButton())) mode->GiveControlsBack();
    }
    ShowMessage(run_texts::kOutOfMemory, platform::kMbOk | platform::kMbIconWarning, run_texts::kHintTitle);
  }
}

}  // namespace

void GenerationThreadMain(int32_t /*parameter*/) { GenerateNames(); }

void GenerateNames() {
  BeginRun();
  const std::string surname = ReadSurname();
  if (surname.empty()) {
    ShowMessage(run_texts::kEnterSurname, platform::kMbOk, run_texts::kHintTitle);
  } else if (!(CheckedModeScoresNames() && RefuseUnscorableFamilyName(surname))) {
    GenerationRun run;
    run.nameLength = ReadNameLength();
    RunModes(run);
  }
  EndRun();
}
