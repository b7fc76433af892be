#pragma once

#include <string>

namespace toolkit {

// Shows text in a modal message box with one OK button and no icon, centred on the screen and
// wrapped to at most half its width, captioned with the application's title. A lone carriage
// return breaks the line. Returns when the user dismisses it.
void ShowMessage(const std::string& text);

}  // namespace toolkit
