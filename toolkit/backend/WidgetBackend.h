#pragma once

#include <vector>

#include "toolkit/TFont.h"

namespace toolkit {

// The platform's side of a windowed control. Each backend implements it; the layer's
// portable code sees only this interface.
class WidgetBackend {
  public:
    virtual ~WidgetBackend() = default;

    virtual void SetParent(WidgetBackend* parent) = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // Keyboard focus moves through these children in this order.
    virtual void SetTabChain(const std::vector<WidgetBackend*>& children) = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;
};

}  // namespace toolkit
