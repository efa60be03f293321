// The names of the waiting window and of its controls (GBK), spelled only
// here (see main_window_controls.h).
#pragma once

#include <string>

namespace waiting_controls {

inline const std::string kWaitingWindow = "WaitingWindow";
inline const std::string kWaitingForm = "TalvoRarUzuWaiting";  // also finds the window
inline const std::string kWaitingPanel = "外形框1";
inline const std::string kWaitingPicture = "图片框1";
inline const std::string kWaitingLabel = "透明标签1";

}  // namespace waiting_controls
