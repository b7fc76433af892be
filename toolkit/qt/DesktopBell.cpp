#include "DesktopBell.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <QApplication>

namespace toolkit {

namespace {

// ALSA reports on standard error each time it finds no sound card. The bell then falls back to
// the display's bell, so there is nothing the user needs to read.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

DesktopBell::~DesktopBell() {
    if (context_ != nullptr) ca_context_destroy(context_);
}

void DesktopBell::Ring() {
    if (!PlayThemeSound()) QApplication::beep();
}

bool DesktopBell::PlayThemeSound() {
    if (soundUnavailable_) return false;
    if (context_ == nullptr) {
        snd_lib_error_set_handler(IgnoreAlsaError);
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            soundUnavailable_ = true;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Game 15", nullptr);
    }
    const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                       CA_PROP_EVENT_DESCRIPTION, "Beep", nullptr);
    // Without a sound device or a theme sound it will not work on a later try either.
    if (result != CA_SUCCESS) soundUnavailable_ = true;
    return result == CA_SUCCESS;
}

}  // namespace toolkit
