/*
 * Connects a memo to its backend, which holds the text. Lines() returns an adapter that reads and
 * writes the text there, so this class has no copy to keep in step. Clicks and keys come back
 * through callbacks and go to the handlers, if set.
 */
#include "toolkit/TMemo.h"

#include "MemoBackend.h"

namespace toolkit {

class TMemo::MemoLines : public TStrings {
  public:
    explicit MemoLines(MemoBackend& backend) : backend_(backend) {}

    std::string Text() const override { return backend_.Text(); }
    void SetText(const std::string& text) override { backend_.SetText(text); }

  private:
    // The backend must outlive this reference; the memo holds both.
    MemoBackend& backend_;
};

TMemo::TMemo(TComponent* Owner)
    : TWinControl(Owner),
      backend_(
          MemoBackend::Create({[this] { Click(); }, [this](char32_t& key) { KeyPress(key); }})),
      lines_(std::make_unique<MemoLines>(*backend_)) {}

TMemo::~TMemo() { DestroyComponents(); }

TStrings& TMemo::Lines() const { return *lines_; }

void TMemo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    backend_->SetReadOnly(readOnly);
}

void TMemo::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    backend_->SetAccessibleName(name);
}

WidgetBackend& TMemo::Backend() const { return *backend_; }

void TMemo::Click() {
    if (OnClick) OnClick(this);
}

void TMemo::KeyPress(char32_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

}  // namespace toolkit
