#include "DesktopBell.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>

namespace toolkit {

namespace {

// ALSA reports on standard error each time it finds no sound card. The bell then falls back to
// the display's bell, so there is nothing the user needs to read.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

template <class Function>
Function Symbol(void* library, const char* name) {
    return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// The libraries stay loaded until the process ends: their sound threads may still be playing.
struct DesktopBell::SoundLibrary {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

    void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    decltype(&ca_context_create) create = Symbol<decltype(create)>(canberra, "ca_context_create");
    decltype(&ca_context_destroy) destroy =
        Symbol<decltype(destroy)>(canberra, "ca_context_destroy");
    decltype(&ca_context_change_props) changeProperties =
        Symbol<decltype(changeProperties)>(canberra, "ca_context_change_props");
    decltype(&ca_context_play) play = Symbol<decltype(play)>(canberra, "ca_context_play");
    int (*setAlsaErrorHandler)(ErrorHandler) =
        Symbol<decltype(setAlsaErrorHandler)>(alsa, "snd_lib_error_set_handler");

    bool Complete() const { return create && destroy && changeProperties && play; }
};

DesktopBell::DesktopBell() = default;

DesktopBell::~DesktopBell() {
    if (context_ != nullptr) sound_->destroy(context_);
}

void DesktopBell::Ring() {
    if (!PlayThemeSound()) QApplication::beep();
}

bool DesktopBell::Load() {
    sound_ = std::make_unique<SoundLibrary>();
    if (!sound_->Complete()) return false;
    if (sound_->setAlsaErrorHandler != nullptr) sound_->setAlsaErrorHandler(IgnoreAlsaError);
    if (sound_->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
    }
    sound_->changeProperties(context_, CA_PROP_APPLICATION_NAME, "Game 15", nullptr);
    return true;
}

bool DesktopBell::PlayThemeSound() {
    if (soundUnavailable_) return false;
    if (context_ == nullptr && !Load()) {
        soundUnavailable_ = true;
        return false;
    }
    const int result = sound_->play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                    CA_PROP_EVENT_DESCRIPTION, "Beep", nullptr);
    // Without a sound device or a theme sound it will not work on a later try either.
    if (result != CA_SUCCESS) soundUnavailable_ = true;
    return result == CA_SUCCESS;
}

}  // namespace toolkit
