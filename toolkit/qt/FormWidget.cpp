/*
 * A key press goes to the handler one character at a time before the base widget sees what is
 * left. A close request is accepted first and then reported.
 */
#include "FormWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "TypedCharacters.h"

namespace toolkit {

FormWidget::FormWidget(const FormBackend::Events& events) : events_(events) {
    setFocusPolicy(Qt::StrongFocus);
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    TypedCharacters typed(*event, events_.keyPress);
    if (QKeyEvent* remaining = typed.Remaining()) QWidget::keyPressEvent(remaining);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    if (events_.closed) events_.closed();
}

}  // namespace toolkit
