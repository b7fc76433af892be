#pragma once

#include <windows.h>

namespace toolkit {

class WidgetBackend;

// What every Win32 backend of a control also is: the holder of its window.
class Win32WindowHolder {
  public:
    virtual ~Win32WindowHolder() = default;
    virtual HWND Handle() const = 0;
};

HWND HandleOf(const WidgetBackend& backend);

}  // namespace toolkit
