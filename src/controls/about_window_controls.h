// The names of the about window and of its labels (GBK), spelled only here
// (see main_window_controls.h).
#pragma once

#include <string>

namespace about_controls {

inline const std::string kAboutWindow = "AboutUs";
inline const std::string kProgramNameLabel = "透明标签1";
inline const std::string kSiteLabel = "透明标签2";

}  // namespace about_controls
