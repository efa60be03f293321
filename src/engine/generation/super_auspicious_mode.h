// The super-auspicious mode: two-character given names whose characters
// carry the elements the filters ask for, listed when the full name scores at
// least the threshold that the luck of the family name's 天格 sets. No row
// limit; the list is sorted by score at the end.
#pragma once

#include <memory>

#include "engine/generation/naming_mode.h"

std::unique_ptr<NamingMode> MakeSuperAuspiciousMode();
