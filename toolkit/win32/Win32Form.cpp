/*
 * Runs a form's top-level window: calls from the layer become Win32 calls on window_, and messages
 * come back through Procedure to Receive, which reports typed characters and closing through
 * events_. The object's address travels in the creation parameters and then stays in the window's
 * user data, which is how a message finds its form. Closing only hides the window; it lives until
 * the object is destroyed.
 */
#include "Win32Form.h"

#include "Win32String.h"

namespace toolkit {

namespace {

constexpr wchar_t ClassName[] = L"Game15Form";
constexpr DWORD Resizable = WS_OVERLAPPEDWINDOW;
constexpr DWORD Fixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

int ColorIndexOf(TColor color) {
    switch (color) {
        case TColor::clBtnFace:
            return COLOR_BTNFACE;
        case TColor::clWindow:
            return COLOR_WINDOW;
        case TColor::clWindowText:
            return COLOR_WINDOWTEXT;
    }
    return COLOR_BTNFACE;
}

}  // namespace

std::unique_ptr<FormBackend> FormBackend::Create(Events events) {
    return std::make_unique<Win32Form>(std::move(events));
}

// Compares the class of exactly this window, so a control inside a form gives false; Dispatch
// passes the root window for that reason.
bool Win32Form::IsForm(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpW(name, ClassName) == 0;
}

Win32Form::Win32Form(Events events) : events_(std::move(events)) {
    // A static local registers the class once, with the first form; later forms reuse it.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        windowClass.lpszClassName = ClassName;
        return RegisterClassExW(&windowClass);
    }();
    static_cast<void>(registered);
    // Without WS_VISIBLE the window stays hidden until Show. The last argument is what Procedure
    // picks up in WM_NCCREATE.
    window_ = CreateWindowExW(0, ClassName, L"", Resizable, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

Win32Form::~Win32Form() {
    // With the pointer cleared, the messages DestroyWindow sends go to DefWindowProcW and raise no
    // events on a half-destroyed form.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void Win32Form::SetParent(WidgetBackend*) {}

// The bounds are the outer window's, as on Windows they always are.
void Win32Form::SetBounds(int left, int top, int width, int height) {
    SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::SetFont(const TFont& font) { font_.Apply(window_, font); }

// Keyboard focus moves through the children in their order from the top of the z-order.
void Win32Form::SetTabChain(const std::vector<WidgetBackend*>& children) {
    // The first child goes to the top and each later one directly behind its predecessor, so the
    // z-order ends up equal to the list.
    HWND previous = HWND_TOP;
    for (WidgetBackend* child : children) {
        HWND handle = HandleOf(*child);
        SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}

bool Win32Form::HasFocus() const { return GetFocus() == window_; }

void Win32Form::SetFocus() { ::SetFocus(window_); }

void Win32Form::SetCaption(const std::string& caption) {
    SetWindowTextW(window_, ToWide(caption).c_str());
}

void Win32Form::SetColor(TColor color) {
    colorIndex_ = ColorIndexOf(color);
    // Asking for the background to be erased brings WM_ERASEBKGND, where the new colour is
    // painted.
    InvalidateRect(window_, nullptr, TRUE);
}

void Win32Form::SetStyle(bool fixed) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    // Fixed lacks the sizing border and the maximize box that Resizable has. Clearing all of
    // Resizable's bits first removes them, while bits outside it, such as WS_VISIBLE, survive.
    const DWORD wanted = (style & ~Resizable) | (fixed ? Fixed : Resizable);
    if (wanted != style) SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(wanted));
}

void Win32Form::SetClientSize(int width, int height, bool fixed) {
    // The style comes first because the frame measured below depends on it.
    SetStyle(fixed);
    RECT outer = {0, 0, width, height};
    // Grows the client rectangle by the frame: with 8 pixels at each side, 0 to 300 becomes -8 to
    // 308, an outer width of 316.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    // SWP_FRAMECHANGED makes Windows recompute the frame, which a changed style alone does not do.
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Win32Form::Show() {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
}

// Takes the same path as the user's close; SendMessageW returns only after the closed event has
// been handled.
void Win32Form::Close() { SendMessageW(window_, WM_CLOSE, 0, 0); }

bool Win32Form::Visible() const { return IsWindowVisible(window_) != FALSE; }

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The first messages come before CreateWindowExW has returned the window.
        auto* creating =
            static_cast<Win32Form*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        creating->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // WM_GETMINMAXINFO arrives even before WM_NCCREATE, when no form is stored yet.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Receive(message, wParam, lParam);
}

LRESULT Win32Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window_, &client);
            // The system owns this brush, so it is not deleted.
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(colorIndex_));
            return 1;
        }
        case WM_CTLCOLORSTATIC: {
            // A read-only edit would be drawn in the dialog colour; a memo stays white.
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        case WM_CHAR: {
            // The first half of a surrogate pair gives 0, so the handler is called once, with the
            // whole character.
            char32_t key = typed_.Take(static_cast<wchar_t>(wParam));
            if (key != 0 && events_.keyPress) events_.keyPress(key);
            return 0;
        }
        case WM_CLOSE:
            // The default handling would destroy the window and leave window_ stale; hiding it
            // lets Show bring it back.
            ShowWindow(window_, SW_HIDE);
            if (events_.closed) events_.closed();
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace toolkit
