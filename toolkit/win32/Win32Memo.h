/*
 * Declares the memo backend around an EDIT control. Messages reach Procedure first, then Receive,
 * which handles some itself and hands the others to the control through Default.
 */
#pragma once

#include <windows.h>

#include "MemoBackend.h"
#include "TypedCharacter.h"
#include "Win32Font.h"
#include "Win32WindowHolder.h"

namespace toolkit {

// A memo as a native multi-line EDIT control, subclassed to report clicks and typed
// characters.
class Win32Memo final : public MemoBackend, public Win32WindowHolder {
  public:
    explicit Win32Memo(Events events);
    ~Win32Memo() override;
    Win32Memo(const Win32Memo&) = delete;
    Win32Memo& operator=(const Win32Memo&) = delete;

    HWND Handle() const override { return window_; }

    void SetParent(WidgetBackend* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    // Does nothing, as a memo has no children to order.
    void SetTabChain(const std::vector<WidgetBackend*>& children) override;
    bool HasFocus() const override;
    void SetFocus() override;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SetAccessibleName(const std::string& name) override;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Typed(WPARAM wParam, LPARAM lParam);
    void Released(LPARAM lParam);

    Events events_;
    HWND window_ = nullptr;
    // The control's own procedure, which the destructor puts back before it destroys the window.
    WNDPROC original_ = nullptr;
    Win32Font font_;
    // Kept here too because Receive itself refuses cut, paste, clear and undo.
    bool readOnly_ = false;
    // Set by a left press and cleared by the release, so a release without a press is no click.
    bool leftPressed_ = false;
    TypedCharacter typed_;
};

}  // namespace toolkit
