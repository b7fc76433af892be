/*
 * Drives controls as a user would: most helpers queue real keyboard and mouse input with SendInput
 * and then pump the application's messages, so the effects can be checked once they return. Such
 * input goes to whatever has the focus or lies under the pointer, so the form must be shown and in
 * front. A message box blocks its caller in a loop of its own, so AnswerNextMessage has to be
 * called before the box appears; its timer then inspects and answers the box from inside that
 * loop.
 */
#include "toolkit/testing/TestDriver.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "Win32String.h"
#include "Win32WindowHolder.h"
#include "toolkit/TApplication.h"
#include "toolkit/TWinControl.h"

namespace toolkit::testing {

namespace {

HWND HandleOfControl(TWinControl& control) { return HandleOf(control.Backend()); }

// Leaves the input waiting, unlike Send, for callers whose input another loop must take.
void Queue(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Send(std::vector<INPUT> inputs) {
    Queue(std::move(inputs));
    ProcessEvents();
}

// With KEYEVENTF_UNICODE the key must be 0, and scan carries a UTF-16 unit instead of a scan code.
INPUT KeyInput(WORD key, bool up, WORD scan = 0, DWORD flags = 0) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// Modifiers are released in reverse order: Ctrl, Shift and End go down, then End, Shift and Ctrl
// come up.
std::vector<INPUT> VirtualKeyPress(WORD key, std::vector<WORD> modifiers = {}) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        inputs.push_back(KeyInput(*m, true));
    return inputs;
}

void PressVirtualKey(WORD key, std::vector<WORD> modifiers = {}) {
    Send(VirtualKeyPress(key, std::move(modifiers)));
}

// The point of a control that a test clicks, in screen coordinates.
POINT ScreenPoint(HWND window, int x, int y) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    return {bounds.left + x, bounds.top + y};
}

POINT Middle(TWinControl& control) {
    HWND window = HandleOfControl(control);
    RECT bounds;
    GetWindowRect(window, &bounds);
    if (GetParent(window) == nullptr) {
        // A window's middle is the middle of its client area.
        GetClientRect(window, &bounds);
        // A client rectangle starts at 0, so right is the width: 101 pixels give 50, and 100 give
        // 49.
        POINT middle = {(bounds.right - 1) / 2, (bounds.bottom - 1) / 2};
        ClientToScreen(window, &middle);
        return middle;
    }
    return ScreenPoint(window, (bounds.right - bounds.left - 1) / 2,
                       (bounds.bottom - bounds.top - 1) / 2);
}

INPUT MouseInput(POINT at, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute positions divide the main screen into 65536 steps. The added 1 makes up for
    // rounding: on a screen 1920 wide, x = 100 gives 3413, which maps back to just under 100,
    // while 3414 maps to just over it.
    input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

// The context menu of an edit control runs a loop of its own; the tests close it from there.
void CALLBACK EndMenus(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until it is killed, and this one is meant to fire once.
    KillTimer(nullptr, timer);
    EndMenu();
}

void ClickButton(POINT at, MouseButton button) {
    DWORD down = MOUSEEVENTF_LEFTDOWN, up = MOUSEEVENTF_LEFTUP;
    if (button == MouseButton::Middle) down = MOUSEEVENTF_MIDDLEDOWN, up = MOUSEEVENTF_MIDDLEUP;
    if (button == MouseButton::Right) {
        down = MOUSEEVENTF_RIGHTDOWN, up = MOUSEEVENTF_RIGHTUP;
        // Set before the click, because the menu's loop keeps Send from returning until the menu
        // has closed.
        SetTimer(nullptr, 0, 50, &EndMenus);
    }
    // The bare move comes first, so the pointer is already over the control when the button goes
    // down.
    Send({MouseInput(at, 0), MouseInput(at, down), MouseInput(at, up)});
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // The extra unit is for the terminator GetWindowTextW writes; the resize below drops it again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK Collect(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    // TRUE keeps the enumeration going.
    return TRUE;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND ShownMessageBox() {
    for (HWND window : ThreadWindows()) {
        // "#32770" is the system's window class for dialogs, message boxes included.
        if (IsWindowVisible(window) && ClassOf(window) == L"#32770") return window;
    }
    return nullptr;
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(window, &Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

ShownMessage Inspect(HWND box) {
    // A message box's text is the static control 0xFFFF and its icon the static control 0x14.
    constexpr int TextId = 0xFFFF, IconId = 0x14;
    ShownMessage shown;
    shown.caption = FromWide(WindowText(box));
    shown.modal = true;
    for (HWND child : Children(box)) {
        const int id = GetDlgCtrlID(child);
        if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
            std::wstring label = WindowText(child);
            // An ampersand marks the access key in a label, so "&OK" is reported as "OK".
            label.erase(std::remove(label.begin(), label.end(), L'&'), label.end());
            shown.buttons.push_back(FromWide(label));
        } else if (id == IconId && IsWindowVisible(child)) {
            shown.hasIcon = true;
        } else if (id == TextId) {
            shown.text = FromWide(WindowText(child));
            RECT text;
            // This is the width of the static control that holds the text, not of the text as
            // drawn.
            GetWindowRect(child, &text);
            shown.textWidth = text.right - text.left;
        }
    }
    RECT frame;
    GetWindowRect(box, &frame);
    shown.left = frame.left;
    shown.top = frame.top;
    shown.width = frame.right - frame.left;
    shown.height = frame.bottom - frame.top;
    shown.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    shown.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The box itself is visible and counted, hence the 1 taken off.
    shown.otherVisibleWindows = VisibleWindowCount() - 1;
    return shown;
}

// A timer callback gets no pointer of the caller's, so the function waits in this one shared slot;
// a second AnswerNextMessage before the box appears replaces it.
std::function<void(const ShownMessage&)>& PendingInspection() {
    static std::function<void(const ShownMessage&)> inspect;
    return inspect;
}

void CALLBACK AnswerMessage(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = ShownMessageBox();
    // The timer stays alive here, so the search is repeated at the next tick until a box is shown.
    if (box == nullptr) return;
    // Stopped before the inspection runs, so a further tick cannot answer the same box twice.
    KillTimer(nullptr, timer);
    // Taken out of the slot before it is called, so setting a new inspection meanwhile does not
    // overwrite the one running.
    const auto inspect = std::move(PendingInspection());
    if (inspect) inspect(Inspect(box));
    // SendInput reaches the foreground window, so the box must be in front before the key is
    // queued.
    SetForegroundWindow(box);
    // The message box's own loop takes the key, through its dialog manager.
    Queue(VirtualKeyPress(VK_RETURN));
}

}  // namespace

// Has nothing to switch, as these helpers work with real windows and real input.
void UseHeadlessPlatform() {}

// For a control this is the outer rectangle in its parent's client coordinates; for a top-level
// window it is the client area in screen coordinates.
Bounds NativeBounds(TWinControl& control) {
    HWND window = HandleOfControl(control);
    RECT bounds;
    if (HWND parent = GetParent(window)) {
        GetWindowRect(window, &bounds);
        // The rectangle is passed as two points, so both of its corners are converted.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    } else {
        GetClientRect(window, &bounds);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
    }
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void Click(TWinControl& control, MouseButton button) { ClickButton(Middle(control), button); }

void ClickAt(TWinControl& control, int x, int y) {
    ClickButton(ScreenPoint(HandleOfControl(control), x, y), MouseButton::Left);
}

void DoubleClick(TWinControl& control) {
    const POINT at = Middle(control);
    // Both clicks go out in one batch at one point, which keeps them within the system's
    // double-click time and distance.
    Send({MouseInput(at, 0), MouseInput(at, MOUSEEVENTF_LEFTDOWN),
          MouseInput(at, MOUSEEVENTF_LEFTUP), MouseInput(at, MOUSEEVENTF_LEFTDOWN),
          MouseInput(at, MOUSEEVENTF_LEFTUP)});
}

// An edit control captures the mouse when pressed, so it still gets the release that happens over
// the other control.
void PressAndReleaseOver(TWinControl& pressed, TWinControl& released) {
    const POINT from = Middle(pressed), to = Middle(released);
    Send({MouseInput(from, 0), MouseInput(from, MOUSEEVENTF_LEFTDOWN), MouseInput(to, 0),
          MouseInput(to, MOUSEEVENTF_LEFTUP)});
}

void TypeText(TWinControl& control, const std::string& text) {
    SetFocus(HandleOfControl(control));
    std::vector<INPUT> inputs;
    // Each UTF-16 unit is a key press of its own, independent of the keyboard layout. A character
    // beyond 0xFFFF is thus sent as two presses, one for each surrogate.
    for (wchar_t unit : ToWide(text)) {
        inputs.push_back(KeyInput(0, false, static_cast<WORD>(unit), KEYEVENTF_UNICODE));
        inputs.push_back(KeyInput(0, true, static_cast<WORD>(unit), KEYEVENTF_UNICODE));
    }
    Send(inputs);
}

void PressKey(TWinControl& control, Key key) {
    SetFocus(HandleOfControl(control));
    switch (key) {
        case Key::Escape:
            return PressVirtualKey(VK_ESCAPE);
        case Key::Return:
            return PressVirtualKey(VK_RETURN);
        case Key::Tab:
            return PressVirtualKey(VK_TAB);
        case Key::Backtab:
            // Backtab has no virtual key of its own; it is Tab with Shift held.
            return PressVirtualKey(VK_TAB, {VK_SHIFT});
        case Key::Backspace:
            return PressVirtualKey(VK_BACK);
        case Key::Delete:
            return PressVirtualKey(VK_DELETE);
        case Key::Space:
            return PressVirtualKey(VK_SPACE);
    }
}

// Cut, copy, paste and undo are each sent by both of their shortcuts, one after the other, so an
// editable control pastes twice for one Paste.
void SendEditCommand(TWinControl& control, EditCommand command) {
    SetFocus(HandleOfControl(control));
    switch (command) {
        case EditCommand::Cut:
            PressVirtualKey('X', {VK_CONTROL});
            return PressVirtualKey(VK_DELETE, {VK_SHIFT});
        case EditCommand::Copy:
            PressVirtualKey('C', {VK_CONTROL});
            return PressVirtualKey(VK_INSERT, {VK_CONTROL});
        case EditCommand::Paste:
            PressVirtualKey('V', {VK_CONTROL});
            return PressVirtualKey(VK_INSERT, {VK_SHIFT});
        case EditCommand::Undo:
            PressVirtualKey('Z', {VK_CONTROL});
            return PressVirtualKey(VK_BACK, {VK_MENU});
        case EditCommand::Redo:
            return PressVirtualKey('Y', {VK_CONTROL});
        case EditCommand::SelectAll:
            // The classic edit control has no Ctrl+A; these keys select its whole text.
            PressVirtualKey(VK_HOME, {VK_CONTROL});
            return PressVirtualKey(VK_END, {VK_CONTROL, VK_SHIFT});
        case EditCommand::DeleteLine:
            return PressVirtualKey(VK_DELETE, {VK_CONTROL, VK_SHIFT});
    }
}

void SetClipboardText(const std::string& text) {
    const std::wstring wide = ToWide(text);
    // Opening fails while another window holds the clipboard; its content then stays as it was.
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    // The size is in bytes and includes the terminator: "ab" takes 3 units, or 6 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    if (memory != nullptr) {
        auto* target = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
        GlobalUnlock(memory);
        // Once this succeeds the memory belongs to the system, so it is not freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

// Windows has no selection to paste with the middle button.
bool SetSelectionText(const std::string&) { return false; }

// An edit control takes no dropped text: the platform offers it none.
bool DropText(TWinControl&, const std::string&) { return false; }

// The entries of an edit control's context menu send these messages; each is sent, whether
// or not the menu would offer it.
std::vector<std::string> TriggerContextMenu(TWinControl& control) {
    HWND window = HandleOfControl(control);
    const std::pair<const char*, UINT> entries[] = {
        {"Undo", WM_UNDO},   {"Cut", WM_CUT},      {"Copy", WM_COPY},
        {"Paste", WM_PASTE}, {"Delete", WM_CLEAR}, {"Select All", EM_SETSEL},
    };
    std::vector<std::string> triggered;
    for (const auto& [name, message] : entries) {
        // For EM_SETSEL, 0 and -1 select the whole text; the other messages take no parameters.
        SendMessageW(window, message, 0, message == EM_SETSEL ? -1 : 0);
        triggered.push_back(name);
    }
    ProcessEvents();
    return triggered;
}

// Only runs what is pending: the menu a right click opens is ended by the timer set in
// ClickButton.
bool CloseMenus() {
    ProcessEvents();
    return false;
}

void RequestClose(TWinControl& window) {
    // Sends what the title bar's close button sends. The default handling turns it into WM_CLOSE,
    // and the call returns after that has been handled.
    SendMessageW(HandleOfControl(window), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void ProcessEvents() { TApplication::Current().ProcessMessages(); }

TWinControl* FocusedControlAmong(const std::vector<TWinControl*>& controls) {
    // GetFocus sees only this thread's windows, so the result is null while the focus is in
    // another program.
    HWND focused = GetFocus();
    for (TWinControl* control : controls) {
        if (HandleOfControl(*control) == focused) return control;
    }
    return nullptr;
}

void AnswerNextMessage(std::function<void(const ShownMessage&)> inspect) {
    PendingInspection() = std::move(inspect);
    // A timer without a window is served by whichever loop runs on this thread, so it also ticks
    // inside the message box's loop.
    SetTimer(nullptr, 0, 10, &AnswerMessage);
}

// Counts this thread's top-level windows only; the controls inside them are not enumerated.
int VisibleWindowCount() {
    int count = 0;
    for (HWND window : ThreadWindows()) count += IsWindowVisible(window) ? 1 : 0;
    return count;
}

}  // namespace toolkit::testing
