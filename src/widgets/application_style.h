// The look of the whole application: one style sheet that every window
// follows, those created later included.
#pragma once

#include <string_view>

namespace widgets {

// Makes `sheet` (Qt style sheet text, ASCII) the application's style sheet.
// The first call also puts a style under the sheet that draws the marks of
// check boxes and radio buttons in their text colour (the colour of their
// state), so they stay as visible as the text on any ground a sheet gives.
// False, changing nothing, when no application object exists. UI thread only.
bool SetApplicationStyleSheet(std::string_view sheet);

}  // namespace widgets
