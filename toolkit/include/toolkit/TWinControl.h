#pragma once

#include <vector>

#include "toolkit/TComponent.h"
#include "toolkit/TFont.h"

namespace toolkit {

class WidgetBackend;

// A control with a window of its own. It sits in its parent's tab-order list from the moment it
// is placed there; its position in that list is its TabOrder. A derived class that has a backend
// calls DestroyComponents() first thing in its destructor, so that owned controls go while the
// backend they are placed in still exists.
class TWinControl : public TComponent {
  public:
    explicit TWinControl(TComponent* Owner);
    ~TWinControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The place in the parent's tab-order list, counted from 0; -1 without a parent.
    int TabOrder() const;
    // Moves the control to that place in the list, clamped to the list's bounds.
    void SetTabOrder(int tabOrder);

    int ControlCount() const { return static_cast<int>(tabList_.size()); }
    TWinControl* Controls(int index) const { return tabList_.at(index); }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontSize(int points);

    bool Focused() const;
    void SetFocus();

    // The platform's side of the control, for the layer's backends and test drivers.
    virtual WidgetBackend& Backend() const = 0;

  protected:
    // Called when the control's bounds have changed.
    virtual void BoundsChanged() {}
    // Called on a parent when its list of controls has changed.
    virtual void ControlsChanged() {}

  private:
    void ApplyBounds();
    void ApplyTabList();
    void Detach();

    TWinControl* parent_ = nullptr;
    std::vector<TWinControl*> tabList_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TFont font_;
};

}  // namespace toolkit
