// The high-score mode: pairs (or single characters) from the pool of the
// child's sex, listed when the full name scores 90 or more; with a fixed
// generation character, or for one-character names, every candidate is
// listed. At most 10000 rows, sorted by score at the end. A fixed character
// that the dictionary cannot score ends the run before its pool, with the
// message of RefuseUnscorableFixedCharacter.
#pragma once

#include <memory>

#include "engine/generation/naming_mode.h"

// The most rows one high-score run adds.
constexpr int32_t kHighScoreRowLimit = 10000;

std::unique_ptr<NamingMode> MakeHighScoreMode();
