#include "engine/generation/naming_modes.h"

#include "engine/generation/high_score_mode.h"
#include "engine/generation/super_auspicious_mode.h"

std::vector<std::unique_ptr<NamingMode>> MakeNamingModes() {
  std::vector<std::unique_ptr<NamingMode>> modes;
  modes.push_back(MakeHighScoreMode());
  // classic
  modes.push_back(MakeSuperAuspiciousMode());
  // poem, combination, nickname, English
  return modes;
}
