/*
 * Finds a backend's native window by casting across to Win32WindowHolder, and throws if it is
 * none.
 */
#include "Win32WindowHolder.h"

#include <stdexcept>

#include "WidgetBackend.h"

namespace toolkit {

HWND HandleOf(const WidgetBackend& backend) {
    const auto* holder = dynamic_cast<const Win32WindowHolder*>(&backend);
    if (holder == nullptr) throw std::logic_error("a control of another backend");
    return holder->Handle();
}

}  // namespace toolkit
