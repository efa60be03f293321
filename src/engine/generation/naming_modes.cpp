/*
 * Builds the mode table and, from it, answers whether the ticked mode scores names.
 */
#include "engine/generation/naming_modes.h"

#include "engine/generation/classic_mode.h"
#include "engine/generation/combination_mode.h"
#include "engine/generation/english_mode.h"
#include "engine/generation/high_score_mode.h"
#include "engine/generation/nickname_mode.h"
#include "engine/generation/poem_mode.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/super_auspicious_mode.h"

std::vector<std::unique_ptr<NamingMode>> MakeNamingModes() {
  std::vector<std::unique_ptr<NamingMode>> modes;
  modes.push_back(MakeHighScoreMode());
  modes.push_back(MakeClassicMode());
  modes.push_back(MakeSuperAuspiciousMode());
  modes.push_back(MakePoemMode());
  modes.push_back(MakeCombinationMode());
  modes.push_back(MakeNicknameMode());
  modes.push_back(MakeEnglishMode());
  return modes;
}

bool CheckedModeScoresNames() {
  // Creates a fresh set of mode objects on every call only to read their radio buttons. The first
  // ticked one in table order decides, so with several ticked, the earliest in the table wins.
  for (const auto& mode : MakeNamingModes()) {
    if (IsTicked(mode->RadioButton())) return mode->ScoresNames();
  }
  return false;
}
