#pragma once

#include <string>
#include <vector>

#include "toolkit/TObject.h"

namespace toolkit {

// A component belongs to its owner, which frees it when the owner itself is freed.
class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

  protected:
    // Frees the owned components, the newest first. A derived class whose parts the owned
    // components still use calls this at the start of its destructor.
    void DestroyComponents();

  private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::string name_;
};

}  // namespace toolkit
