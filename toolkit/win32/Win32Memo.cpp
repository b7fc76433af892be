#include "Win32Memo.h"

#include <windowsx.h>

#include "Win32String.h"

namespace toolkit {

namespace {

// Until it is placed in a window, a control lives in this hidden one.
HWND Parking() {
    static HWND parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    return parking;
}

}  // namespace

std::unique_ptr<MemoBackend> MemoBackend::Create(Events events) {
    return std::make_unique<Win32Memo>(std::move(events));
}

Win32Memo::Win32Memo(Events events) : events_(std::move(events)) {
    // ES_AUTOHSCROLL keeps each line on one line instead of wrapping it.
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL, 0,
                              0, 0, 0, Parking(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

Win32Memo::~Win32Memo() {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    DestroyWindow(window_);
}

void Win32Memo::SetParent(WidgetBackend* parent) {
    ::SetParent(window_, parent != nullptr ? HandleOf(*parent) : Parking());
}

void Win32Memo::SetBounds(int left, int top, int width, int height) {
    MoveWindow(window_, left, top, width, height, TRUE);
}

void Win32Memo::SetFont(const TFont& font) { font_.Apply(window_, font); }

void Win32Memo::SetTabChain(const std::vector<WidgetBackend*>&) {}

bool Win32Memo::HasFocus() const { return GetFocus() == window_; }

void Win32Memo::SetFocus() { ::SetFocus(window_); }

std::string Win32Memo::Text() const {
    const int length = GetWindowTextLengthW(window_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return FromWide(WithoutWindowsLineBreaks(text));
}

void Win32Memo::SetText(const std::string& text) {
    SetWindowTextW(window_, WithWindowsLineBreaks(ToWide(text)).c_str());
}

void Win32Memo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    SendMessageW(window_, EM_SETREADONLY, readOnly, 0);
}

// An edit control's name for accessibility tools is its window text; it shows none of its own.
void Win32Memo::SetAccessibleName(const std::string&) {}

LRESULT CALLBACK Win32Memo::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* memo = reinterpret_cast<Win32Memo*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return memo->Receive(message, wParam, lParam);
}

LRESULT Win32Memo::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT Win32Memo::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            // A multi-line edit wants every key, Tab too; a memo leaves Tab to move the focus.
            LRESULT code = Default(message, wParam, lParam);
            const auto* pending = reinterpret_cast<const MSG*>(lParam);
            if (pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam == VK_TAB) {
                code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
            }
            return code & ~DLGC_WANTTAB;
        }
        case WM_CHAR:
            return Typed(wParam, lParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            leftPressed_ = true;
            return Default(message, wParam, lParam);
        case WM_NCHITTEST:
            // A press on the border is a click on the memo too; as part of the non-client
            // area it would bring no button messages at all.
            return HTCLIENT;
        case WM_LBUTTONUP: {
            const LRESULT result = Default(message, wParam, lParam);
            Released(lParam);
            return result;
        }
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
            // Read-only stops typing, but not every edit control refuses these too.
            if (readOnly_) return 0;
            return Default(message, wParam, lParam);
        default:
            return Default(message, wParam, lParam);
    }
}

// Hands each typed character to the handler before the control sees it.
LRESULT Win32Memo::Typed(WPARAM wParam, LPARAM lParam) {
    char32_t key = typed_.Take(static_cast<wchar_t>(wParam));
    if (key == 0) return 0;
    if (events_.keyPress) events_.keyPress(key);
    if (key == 0) return 0;
    LRESULT result = 0;
    for (wchar_t half : ToWide(key)) result = Default(WM_CHAR, half, lParam);
    return result;
}

void Win32Memo::Released(LPARAM lParam) {
    if (!leftPressed_) return;
    leftPressed_ = false;
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window_, &point);
    RECT bounds;
    GetWindowRect(window_, &bounds);
    if (PtInRect(&bounds, point) && events_.click) events_.click();
}

}  // namespace toolkit
