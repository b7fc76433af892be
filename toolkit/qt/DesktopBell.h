#pragma once

#include <memory>

struct ca_context;

namespace toolkit {

// The desktop's bell sound from its sound theme, or the display's bell where no sound can be
// played. Qt's own beep rings only the X display's bell and is silent on Wayland. The sound
// libraries are loaded at the first beep, not at start: most games never beep, and they are
// seven shared objects.
class DesktopBell {
  public:
    DesktopBell();
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;
    ~DesktopBell();

    void Ring();

  private:
    struct SoundLibrary;

    bool PlayThemeSound();
    bool Load();

    std::unique_ptr<SoundLibrary> sound_;
    ca_context* context_ = nullptr;
    bool soundUnavailable_ = false;
};

}  // namespace toolkit
