/*
 * Declares the form backend that owns one top-level window, its font and its event handlers; the
 * static Procedure receives the window's messages and hands them to Receive on the right object.
 */
#pragma once

#include <windows.h>

#include "FormBackend.h"
#include "TypedCharacter.h"
#include "Win32Font.h"
#include "Win32WindowHolder.h"

namespace toolkit {

// A form as a native top-level window.
class Win32Form final : public FormBackend, public Win32WindowHolder {
  public:
    explicit Win32Form(Events events);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    HWND Handle() const override { return window_; }

    // Does nothing, as a form is always a top-level window.
    void SetParent(WidgetBackend* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    void SetTabChain(const std::vector<WidgetBackend*>& children) override;
    bool HasFocus() const override;
    void SetFocus() override;

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetClientSize(int width, int height, bool fixed) override;
    void Show() override;
    void Close() override;
    bool Visible() const override;

    // Whether a message is for one of the form's windows: the form or a control in it.
    static bool IsForm(HWND window);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void SetStyle(bool fixed);

    Events events_;
    // Set during WM_NCCREATE, so Receive can use it before the constructor has finished.
    HWND window_ = nullptr;
    // Freed after the destructor's body has destroyed the window that uses it.
    Win32Font font_;
    // A system colour index, looked up again at each erase.
    int colorIndex_ = COLOR_BTNFACE;
    TypedCharacter typed_;
};

}  // namespace toolkit
