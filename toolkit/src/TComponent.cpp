/*
 * Implements ownership: a component joins its owner's list when constructed, leaves it when
 * destroyed, and deletes the components it still owns.
 */
#include "toolkit/TComponent.h"

#include <algorithm>

namespace toolkit {

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_ != nullptr) owner_->Insert(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) owner_->Remove(this);
}

// Deletes the newest first. Derived destructors call this early, while their own members exist;
// the base call then finds nothing left.
void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* newest = components_.back();
        delete newest;  // its destructor removes it from the list
    }
}

void TComponent::Insert(TComponent* component) { components_.push_back(component); }

void TComponent::Remove(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component),
                      components_.end());
}

}  // namespace toolkit
