#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toolkit {
class TWinControl;
}

// Drives the controls of the layer's backend with real input events, for tests.
namespace toolkit::testing {

enum class MouseButton { Left, Middle, Right };

enum class Key { Escape, Return, Tab, Backtab, Backspace, Delete, Space };

// Standard editing commands, sent as the keys that invoke them on this platform.
enum class EditCommand { Cut, Copy, Paste, Undo, Redo, SelectAll, DeleteLine };

// A modal message box as it is on the screen.
struct ShownMessage {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
    bool hasIcon = false;
    bool modal = false;
    int left = 0, top = 0, width = 0, height = 0;
    int textWidth = 0;
    int screenWidth = 0, screenHeight = 0;
    // The other top-level windows that were visible while it showed.
    int otherVisibleWindows = 0;
};

// Lets the tests run without a display where the platform can, unless told otherwise. Call it
// before the application starts.
void UseHeadlessPlatform();

// A control's place and size as the platform has it: a child's within its parent, a window's
// client area on the screen.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};
Bounds NativeBounds(TWinControl& control);

void Click(TWinControl& control, MouseButton button = MouseButton::Left);
// Clicks the left button at a point of the control, counted from its top-left corner.
void ClickAt(TWinControl& control, int x, int y);
void DoubleClick(TWinControl& control);
// Presses the left button on one control and releases it over another.
void PressAndReleaseOver(TWinControl& pressed, TWinControl& released);

void TypeText(TWinControl& control, const std::string& text);
void PressKey(TWinControl& control, Key key);
void SendEditCommand(TWinControl& control, EditCommand command);

void SetClipboardText(const std::string& text);
// Sets the selection that the middle button pastes; false where the platform has none.
bool SetSelectionText(const std::string& text);
// Drags text from outside the program and drops it on the control; false where the platform
// offers the control no drop.
bool DropText(TWinControl& control, const std::string& text);
// Opens the control's context menu and triggers each of its enabled entries in turn; returns
// their names.
std::vector<std::string> TriggerContextMenu(TWinControl& control);

// Closes the menus that are open, as Escape does in a menu, and says whether there was one.
bool CloseMenus();

// Asks a window to close, as its close control in the title bar does.
void RequestClose(TWinControl& window);

void ProcessEvents();

// The window that has the keyboard focus reported as the control, or null.
TWinControl* FocusedControlAmong(const std::vector<TWinControl*>& controls);

// Arranges for the next modal message box to be inspected by the callback and then dismissed
// with the Return key, as a user would.
void AnswerNextMessage(std::function<void(const ShownMessage&)> inspect);

// The top-level windows that are visible now.
int VisibleWindowCount();

}  // namespace toolkit::testing
