#include "QtForm.h"

#include "QtColor.h"
#include "QtFont.h"
#include "QtString.h"

namespace toolkit {

std::unique_ptr<FormBackend> FormBackend::Create(Events events) {
    return std::make_unique<QtForm>(std::move(events));
}

QtForm::QtForm(Events events) : events_(std::move(events)), widget_(new FormWidget(events_)) {}

QtForm::~QtForm() { delete widget_.data(); }

void QtForm::SetParent(WidgetBackend*) {}

// Qt places a top-level window by its frame but sizes it by its client area, so the outer size
// of the description only approximates the client area until the frame is known.
void QtForm::SetBounds(int left, int top, int width, int height) {
    widget_->move(left, top);
    if (!fixedSize_) widget_->resize(width, height);
}

void QtForm::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

void QtForm::SetTabChain(const std::vector<WidgetBackend*>& children) {
    for (std::size_t i = 1; i < children.size(); ++i) {
        QWidget::setTabOrder(WidgetOf(*children[i - 1]), WidgetOf(*children[i]));
    }
}

bool QtForm::HasFocus() const { return widget_->hasFocus(); }

void QtForm::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void QtForm::SetCaption(const std::string& caption) { widget_->setWindowTitle(ToQString(caption)); }

void QtForm::SetColor(TColor color) {
    widget_->setBackgroundRole(PaletteRoleOf(color));
    widget_->setAutoFillBackground(true);
}

void QtForm::SetClientSize(int width, int height, bool fixed) {
    fixedSize_ = fixed;
    if (fixed) {
        widget_->setFixedSize(width, height);
    } else {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(width, height);
    }
}

void QtForm::Show() { widget_->show(); }

void QtForm::Close() { widget_->close(); }

bool QtForm::Visible() const { return widget_->isVisible(); }

}  // namespace toolkit
