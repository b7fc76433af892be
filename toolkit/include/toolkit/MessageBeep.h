#pragma once

#include <functional>

namespace toolkit {

constexpr unsigned MB_OK = 0;

// Sounds the desktop's default beep once.
void MessageBeep(unsigned type);

// Where beeps go instead of the speaker while it is set, so that tests can count them.
using BeepSink = std::function<void(unsigned type)>;
// Installs a sink (an empty one restores the speaker) and returns the one it replaces.
BeepSink SetBeepSink(BeepSink sink);

}  // namespace toolkit
