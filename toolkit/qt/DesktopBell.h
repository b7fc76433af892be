#pragma once

struct ca_context;

namespace toolkit {

// The desktop's bell sound from its sound theme, or the display's bell where no sound can be
// played. Qt's own beep rings only the X display's bell and is silent on Wayland.
class DesktopBell {
  public:
    DesktopBell() = default;
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;
    ~DesktopBell();

    void Ring();

  private:
    bool PlayThemeSound();

    ca_context* context_ = nullptr;
    bool soundUnavailable_ = false;
};

}  // namespace toolkit
