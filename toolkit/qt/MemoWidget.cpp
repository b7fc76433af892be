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

void MemoWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    QPlainTextEdit::mousePressEvent(event);
}

// The second press of a double click arrives as a double-click event; it starts a click too.
void MemoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void MemoWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    // The event's position is in the viewport's coordinates; the whole memo counts.
    if (rect().contains(mapFromGlobal(event->globalPosition().toPoint())) && events_.click) {
        events_.click();
    }
}

}  // namespace toolkit
