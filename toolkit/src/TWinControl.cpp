/*
 * Keeps a control's parent, bounds, font and tab position, and passes each change on to its native
 * backend. A parent's tabList_ holds its children in tab order, and whatever alters that list ends
 * in ApplyTabList, which rebuilds the backend's chain. Bounds go through SetBounds to ApplyBounds,
 * which also tells the parent that its controls changed.
 */
#include "toolkit/TWinControl.h"

#include <algorithm>

#include "WidgetBackend.h"

namespace toolkit {

TWinControl::TWinControl(TComponent* Owner) : TComponent(Owner) {}

TWinControl::~TWinControl() {
    // The derived destructors have freed the owned children already, while this control's
    // backend was still there; children owned elsewhere are merely let go.
    for (TWinControl* child : tabList_) child->parent_ = nullptr;
    Detach();
}

void TWinControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    Detach();
    parent_ = parent;
    if (parent_ == nullptr) return;
    parent_->tabList_.push_back(this);
    Backend().SetParent(&parent_->Backend());
    // The parent's font replaces the one the control had, so a font of its own has to be set after
    // this call.
    SetFont(parent_->Font());
    ApplyBounds();
    parent_->ApplyTabList();
}

void TWinControl::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->tabList_;
    // The control leaves the list before the chain is rebuilt, so a control under destruction is
    // not asked for its backend.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->ApplyTabList();
    parent_ = nullptr;
}

void TWinControl::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void TWinControl::SetTop(int top) { SetBounds(left_, top, width_, height_); }
void TWinControl::SetWidth(int width) { SetBounds(left_, top_, width, height_); }
void TWinControl::SetHeight(int height) { SetBounds(left_, top_, width_, height); }

void TWinControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ApplyBounds();
}

void TWinControl::ApplyBounds() {
    Backend().SetBounds(left_, top_, width_, height_);
    BoundsChanged();
    if (parent_ != nullptr) parent_->ControlsChanged();
}

int TWinControl::TabOrder() const {
    if (parent_ == nullptr) return -1;
    const auto& siblings = parent_->tabList_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TWinControl::SetTabOrder(int tabOrder) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->tabList_;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The last index stays valid after the erase: with four children, 9 is clamped to 3, and
    // inserting at 3 among the remaining three appends.
    const int target = std::clamp(tabOrder, 0, last);
    siblings.erase(siblings.begin() + TabOrder());
    siblings.insert(siblings.begin() + target, this);
    parent_->ApplyTabList();
}

void TWinControl::ApplyTabList() {
    std::vector<WidgetBackend*> chain;
    chain.reserve(tabList_.size());
    for (TWinControl* control : tabList_) chain.push_back(&control->Backend());
    Backend().SetTabChain(chain);
    ControlsChanged();
}

void TWinControl::SetFont(const TFont& font) {
    font_ = font;
    Backend().SetFont(font_);
}

void TWinControl::SetFontSize(int points) {
    font_.SetSize(points);
    Backend().SetFont(font_);
}

bool TWinControl::Focused() const { return Backend().HasFocus(); }

void TWinControl::SetFocus() { Backend().SetFocus(); }

}  // namespace toolkit
