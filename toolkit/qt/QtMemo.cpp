/*
 * Forwards the layer's memo calls to a MemoWidget, converting strings and fonts on the way. Clicks
 * and typed characters come back through the events, which the widget only refers to.
 */
#include "QtMemo.h"

#include "QtFont.h"
#include "QtString.h"

namespace toolkit {

std::unique_ptr<MemoBackend> MemoBackend::Create(Events events) {
    return std::make_unique<QtMemo>(std::move(events));
}

QtMemo::QtMemo(Events events) : events_(std::move(events)), widget_(new MemoWidget(events_)) {}

// When a parent has already deleted the widget, the pointer is null and the delete does nothing.
QtMemo::~QtMemo() { delete widget_.data(); }

void QtMemo::SetParent(WidgetBackend* parent) {
    widget_->setParent(parent != nullptr ? WidgetOf(*parent) : nullptr);
    // Qt hides a widget when its parent changes, so it must be shown again.
    if (parent != nullptr) widget_->show();
}

void QtMemo::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void QtMemo::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

void QtMemo::SetTabChain(const std::vector<WidgetBackend*>&) {}

bool QtMemo::HasFocus() const { return widget_->hasFocus(); }

void QtMemo::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

std::string QtMemo::Text() const { return FromQString(widget_->toPlainText()); }

// Text set here does not pass through the keyPress handler, which sees only typed keys.
void QtMemo::SetText(const std::string& text) { widget_->setPlainText(ToQString(text)); }

void QtMemo::SetReadOnly(bool readOnly) {
    widget_->setReadOnly(readOnly);
    // Dropping text on a memo edits it as surely as typing does.
    widget_->setAcceptDrops(!readOnly);
}

void QtMemo::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(ToQString(name));
}

}  // namespace toolkit
