// The names of the consultation window and of its browser (GBK), spelled only
// here (see main_window_controls.h).
#pragma once

#include <string>

namespace consultation_controls {

inline const std::string kConsultationWindow = "ConsultationWindow";
inline const std::string kConsultationBrowser = "互联网浏览器1";

}  // namespace consultation_controls
