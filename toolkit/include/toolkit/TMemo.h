#pragma once

#include <memory>
#include <string>

#include "toolkit/Events.h"
#include "toolkit/TStrings.h"
#include "toolkit/TWinControl.h"

namespace toolkit {

class MemoBackend;

// A multi-line edit control.
class TMemo : public TWinControl {
  public:
    explicit TMemo(TComponent* Owner);
    ~TMemo() override;

    TStrings& Lines() const;

    // A read-only memo keeps its text against every editing path of the user; the program can
    // still change it, and the user can still select and copy it.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // What screen readers and other accessibility tools call the memo.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);

    // Fires on every click of the left mouse button: press and release on the control.
    TNotifyEvent OnClick;
    // Receives every typed character before the control acts on it.
    TKeyPressEvent OnKeyPress;

    WidgetBackend& Backend() const override;

  private:
    class MemoLines;

    void Click();
    void KeyPress(char32_t& key);

    std::unique_ptr<MemoBackend> backend_;
    std::unique_ptr<MemoLines> lines_;
    bool readOnly_ = false;
    std::string accessibleName_;
};

}  // namespace toolkit
