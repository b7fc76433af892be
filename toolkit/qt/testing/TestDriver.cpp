/*
 * Drives controls in tests with synthetic mouse, key and drop events, and reads back what Qt
 * shows. Each helper finds the control's widget through WidgetOf and sends input to it, or to its
 * viewport for the mouse and drops on a scroll area. AnswerNextMessage has to be called before the
 * message is shown, because showing it blocks the caller; a timer then inspects and answers it
 * from inside the message's own event loop.
 */
#include "toolkit/testing/TestDriver.h"

// Mouse input goes through the window system's entry point, as the platform's own does, so that
// Qt itself finds the widget under the pointer, grabs the mouse and detects double clicks.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "MessageDialog.h"
#include "QtString.h"
#include "QtWidgetHolder.h"
#include "toolkit/TWinControl.h"

namespace toolkit::testing {

namespace {

// Mouse input of a scroll area, such as a memo, lands on its viewport.
QWidget* MouseTarget(TWinControl& control) {
    QWidget* widget = WidgetOf(control.Backend());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
    return widget;
}

// Keys go to the widget itself and not to a viewport, because the widget is what overrides
// keyPressEvent.
QWidget* KeyTarget(TWinControl& control) { return WidgetOf(control.Backend()); }

Qt::MouseButton QtButton(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return Qt::LeftButton;
        case MouseButton::Middle:
            return Qt::MiddleButton;
        case MouseButton::Right:
            return Qt::RightButton;
    }
    return Qt::NoButton;
}

// The key as an X11 desktop reports it: a key that types nothing has an empty text.
void SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The text travels with the event, and it is what TypedCharacters hands to the keyPress
    // handler; the key code alone would not reach it.
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// Ctrl with a letter types a control character: Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives
// 26. Any other combination, such as Ctrl+Insert, types nothing.
QString ControlCharacter(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(key - Qt::Key_A + 1));
    }
    return {};
}

// Both cases of a letter share one key, so 'b' and 'B' give Key_B and only the event's text tells
// them apart. A character outside these ranges has no key here but is still typed through its
// text.
Qt::Key KeyOfCharacter(char32_t character) {
    if (character >= 'a' && character <= 'z') return Qt::Key(Qt::Key_A + (character - 'a'));
    if (character >= 'A' && character <= 'Z') return Qt::Key(Qt::Key_A + (character - 'A'));
    if (character >= '0' && character <= '9') return Qt::Key(Qt::Key_0 + (character - '0'));
    if (character == ' ') return Qt::Key_Space;
    return Qt::Key_unknown;
}

QKeySequence::StandardKey StandardKeyOf(EditCommand command) {
    switch (command) {
        case EditCommand::Cut:
            return QKeySequence::Cut;
        case EditCommand::Copy:
            return QKeySequence::Copy;
        case EditCommand::Paste:
            return QKeySequence::Paste;
        case EditCommand::Undo:
            return QKeySequence::Undo;
        case EditCommand::Redo:
            return QKeySequence::Redo;
        case EditCommand::SelectAll:
            return QKeySequence::SelectAll;
        case EditCommand::DeleteLine:
            return QKeySequence::DeleteEndOfLine;
    }
    return QKeySequence::UnknownKey;
}

ShownMessage Inspect(MessageDialog& dialog) {
    ShownMessage shown;
    shown.caption = FromQString(dialog.windowTitle());
    shown.text = FromQString(dialog.Text());
    shown.modal = dialog.isModal();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // An ampersand marks the mnemonic in a button's text, so "&OK" is reported as "OK".
        shown.buttons.push_back(FromQString(button->text().remove(QLatin1Char('&'))));
        if (!button->icon().isNull()) shown.hasIcon = true;
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) shown.hasIcon = true;
        // An empty label is passed over, so that it cannot replace the width of the message's
        // text.
        if (!label->text().isEmpty()) shown.textWidth = label->width();
    }
    // The frame includes the window's title bar and borders where the platform draws them.
    const QRect frame = dialog.frameGeometry();
    shown.left = frame.left();
    shown.top = frame.top();
    shown.width = frame.width();
    shown.height = frame.height();
    const QRect screen = dialog.screen()->geometry();
    shown.screenWidth = screen.width();
    shown.screenHeight = screen.height();
    // The dialog is visible itself and must not count: with three visible windows the result is 2.
    shown.otherVisibleWindows = VisibleWindowCount() - 1;
    return shown;
}

}  // namespace

// Call this before the application is created, since Qt chooses its platform then. A platform
// already set in the environment is kept.
void UseHeadlessPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The position is relative to the parent, or to the screen for a top-level window, whose frame is
// left out.
Bounds NativeBounds(TWinControl& control) {
    QWidget* widget = WidgetOf(control.Backend());
    const QRect geometry = widget->geometry();
    return {geometry.left(), geometry.top(), geometry.width(), geometry.height()};
}

void Click(TWinControl& control, MouseButton button) {
    QWidget* target = MouseTarget(control);
    QTest::mouseClick(target, QtButton(button), {}, target->rect().center());
}

// The point is in the coordinates of the whole widget and not of its viewport, so a click can also
// land on the frame around a memo's text.
void ClickAt(TWinControl& control, int x, int y) {
    QTest::mouseClick(WidgetOf(control.Backend()), Qt::LeftButton, {}, QPoint(x, y));
}

void DoubleClick(TWinControl& control) {
    QWidget* target = MouseTarget(control);
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
}

void PressAndReleaseOver(TWinControl& pressed, TWinControl& released) {
    QWidget* from = MouseTarget(pressed);
    QWidget* to = MouseTarget(released);
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    // The pressed widget keeps the mouse until the release, wherever the pointer is.
    const QPoint over = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    // The point is in the pressed widget's coordinates and usually lies outside it. If that widget
    // is 100 pixels wide and the other starts at its right edge, x is above 99, and a memo then
    // reports no click.
    QTest::mouseMove(from, over);
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
}

void TypeText(TWinControl& control, const std::string& text) {
    QWidget* target = KeyTarget(control);
    // Goes by code points, so a character that takes two QChars is typed as one key. A line break
    // gets no Return key here; PressKey sends that.
    for (char32_t character : CharactersOf(ToQString(text))) {
        SendKey(target, KeyOfCharacter(character), Qt::NoModifier, ToQString(character));
    }
}

// Each text is the character that the key types, so a keyPress handler sees Return as 13, Escape
// as 27 and Delete as 127.
void PressKey(TWinControl& control, Key key) {
    QWidget* target = KeyTarget(control);
    switch (key) {
        case Key::Escape:
            return SendKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        case Key::Return:
            return SendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        case Key::Tab:
            return SendKey(target, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        case Key::Backtab:
            // Types nothing, so the keyPress handler is not called for it.
            return SendKey(target, Qt::Key_Backtab, Qt::ShiftModifier, {});
        case Key::Backspace:
            return SendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        case Key::Delete:
            return SendKey(target, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        case Key::Space:
            return SendKey(target, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
}

void SendEditCommand(TWinControl& control, EditCommand command) {
    QWidget* target = KeyTarget(control);
    // Sends every key binding the platform has for the command, not just the first. A command with
    // two bindings is therefore sent twice, and one without any sends nothing.
    for (const QKeySequence& sequence : QKeySequence::keyBindings(StandardKeyOf(command))) {
        const QKeyCombination combination = sequence[0];
        SendKey(target, combination.key(), combination.keyboardModifiers(),
                ControlCharacter(combination.key(), combination.keyboardModifiers()));
    }
}

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text), QClipboard::Clipboard);
}

// Returns false, with nothing changed, on a platform that has no selection apart from the
// clipboard.
bool SetSelectionText(const std::string& text) {
    if (!QGuiApplication::clipboard()->supportsSelection()) return false;
    QGuiApplication::clipboard()->setText(ToQString(text), QClipboard::Selection);
    return true;
}

bool DropText(TWinControl& control, const std::string& text) {
    QWidget* target = MouseTarget(control);
    // The platform offers a drag only to a window that accepts drops.
    if (!target->acceptDrops() && !target->parentWidget()->acceptDrops()) return false;
    // The drag events only point to this data, so it must outlive them; sendEvent returns after
    // each is handled.
    QMimeData data;
    data.setText(ToQString(text));
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // True means that the drop was offered, not that the text was taken: a widget that refuses the
    // drag still gives true.
    if (!enter.isAccepted()) return true;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// Triggers each enabled entry in menu order and returns their texts. The menu is never shown, and
// a control that is not a plain text edit gives an empty list.
std::vector<std::string> TriggerContextMenu(TWinControl& control) {
    std::vector<std::string> triggered;
    auto* edit = qobject_cast<QPlainTextEdit*>(WidgetOf(control.Backend()));
    if (edit == nullptr) return triggered;
    // The caller owns the menu that Qt creates here.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu(edit->rect().center()));
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        triggered.push_back(FromQString(action->text().remove(QLatin1Char('&'))));
        action->trigger();
    }
    return triggered;
}

bool CloseMenus() {
    bool closed = false;
    // Escape closes the popup on top, so nested menus take one round each. Events are processed in
    // between to let the closing take effect before the next look.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        SendKey(popup, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        ProcessEvents();
        closed = true;
    }
    return closed;
}

// The window must have been shown before, because a widget has no window handle until its native
// window exists.
void RequestClose(TWinControl& window) {
    // The window system's close request reaches the widget through its window.
    WidgetOf(window.Backend())->windowHandle()->close();
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Returns null when the focus is on none of the given controls.
TWinControl* FocusedControlAmong(const std::vector<TWinControl*>& controls) {
    QWidget* focused = QApplication::focusWidget();
    for (TWinControl* control : controls) {
        if (WidgetOf(control->Backend()) == focused) return control;
    }
    return nullptr;
}

void AnswerNextMessage(std::function<void(const ShownMessage&)> inspect) {
    // The timer has no parent; it deletes itself once it has answered a message.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect = std::move(inspect)] {
        auto* dialog = dynamic_cast<MessageDialog*>(QApplication::activeModalWidget());
        // Until a message is on screen each tick does nothing, and the timer tries again 5
        // milliseconds later.
        if (dialog == nullptr || !dialog->isVisible()) return;
        // Stopped before inspecting, so that one call answers one message even if the inspection
        // runs an event loop.
        timer->stop();
        // Deleting the timer at once would destroy this lambda, and the inspect function it holds,
        // while it is running.
        timer->deleteLater();
        inspect(Inspect(*dialog));
        // Without a focused child the dialog gets the key itself, and Return there presses the
        // default button.
        QWidget* focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        SendKey(focus, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    });
    timer->start();
}

// Counts every visible top-level widget, so open dialogs and menus are included with the forms.
int VisibleWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) ++count;
    }
    return count;
}

}  // namespace toolkit::testing
