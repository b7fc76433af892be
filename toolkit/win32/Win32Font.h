#pragma once

#include <windows.h>

#include "toolkit/TFont.h"

namespace toolkit {

// The GDI font of one window, made from a TFont and freed with the object.
class Win32Font {
  public:
    Win32Font() = default;
    Win32Font(const Win32Font&) = delete;
    Win32Font& operator=(const Win32Font&) = delete;
    ~Win32Font();

    // Gives the window a font made from this one; the font it had before is freed.
    void Apply(HWND window, const TFont& font);

  private:
    HFONT font_ = nullptr;
};

}  // namespace toolkit
