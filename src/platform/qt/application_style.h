// The look of the whole application: one style sheet that every window
// follows, those created later included.
#pragma once

#include <string_view>

namespace platform {

// Makes `sheet` (Qt style sheet text, ASCII) the application's style sheet.
// False, changing nothing, when no application object exists. UI thread only.
bool SetApplicationStyleSheet(std::string_view sheet);

}  // namespace platform
