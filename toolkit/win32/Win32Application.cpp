#include "Win32Application.h"

#include "Win32Form.h"
#include "Win32String.h"

namespace toolkit {

std::unique_ptr<ApplicationBackend> ApplicationBackend::Create(int&, char**, Events events) {
    return std::make_unique<Win32Application>(std::move(events));
}

Win32Application::Win32Application(Events events) : events_(std::move(events)) {}

std::string Win32Application::ExecutablePath() const {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return FromWide(path);
}

// Keys for a control in a form go through the dialog manager first, which moves the focus on
// Tab and Shift+Tab in the order of the form's children. The form's own keys go straight to
// it, so that it sees Escape as a typed character.
void Win32Application::Dispatch(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && root != message.hwnd && Win32Form::IsForm(root) &&
        IsDialogMessageW(root, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Application::Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

// A message box shown before the loop runs has a loop of its own; WM_QUIT ends it too, and it
// posts WM_QUIT again for the loop outside.
void Win32Application::Quit() { PostQuitMessage(0); }

void Win32Application::ProcessEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Win32Application::ShowMessage(const std::string& text, const std::string& caption) {
    MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(caption).c_str(),
                MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

void Win32Application::Beep(unsigned type) { ::MessageBeep(type); }

}  // namespace toolkit
