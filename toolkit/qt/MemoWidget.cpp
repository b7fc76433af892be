#include "MemoWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "TypedCharacters.h"

namespace toolkit {

MemoWidget::MemoWidget(const MemoBackend::Events& events) : events_(events) {
    // At its defaults a plain text edit wraps a two-digit number in a 30-pixel square and shows
    // both scroll bars; a memo of this size must show its text whole.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
    TypedCharacters typed(*event, events_.keyPress);
    if (QKeyEvent* remaining = typed.Remaining()) QPlainTextEdit::keyPressEvent(remaining);
    // A key the memo has seen is not offered to its window as well.
    event->accept();
}

// A scroll area leaves mouse presses on the frame around its viewport to its parent; on a memo
// they are clicks like any other.
bool MemoWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Pressed(static_cast<QMouseEvent&>(*event));
            event->accept();
            return true;
        case QEvent::MouseButtonRelease:
            Released(static_cast<QMouseEvent&>(*event));
            event->accept();
            return true;
        default:
            return QPlainTextEdit::event(event);
    }
}

void MemoWidget::mousePressEvent(QMouseEvent* event) {
    Pressed(*event);
    QPlainTextEdit::mousePressEvent(event);
}

// The second press of a double click arrives as a double-click event; it starts a click too.
void MemoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    Pressed(*event);
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void MemoWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    Released(*event);
}

void MemoWidget::Pressed(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) leftPressed_ = true;
}

void MemoWidget::Released(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    // The event's position may be in the viewport's coordinates; the whole memo counts.
    if (rect().contains(mapFromGlobal(event.globalPosition().toPoint())) && events_.click) {
        events_.click();
    }
}

}  // namespace toolkit
