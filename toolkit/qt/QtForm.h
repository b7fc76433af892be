/*
 * Puts a top-level FormWidget behind the layer's form interface and keeps the callbacks that the
 * widget reports to.
 */
#pragma once

#include <QPointer>

#include "FormBackend.h"
#include "FormWidget.h"
#include "QtWidgetHolder.h"

namespace toolkit {

class QtForm final : public FormBackend, public QtWidgetHolder {
  public:
    explicit QtForm(Events events);
    ~QtForm() override;

    QWidget* Widget() const override { return widget_; }

    void SetParent(WidgetBackend* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    void SetTabChain(const std::vector<WidgetBackend*>& children) override;
    bool HasFocus() const override;
    void SetFocus() override;

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetClientSize(int width, int height, bool fixed) override;
    void Show() override;
    void Close() override;
    bool Visible() const override;

  private:
    // Declared before the widget, which keeps a reference to it.
    Events events_;
    // Turns null if the widget is deleted elsewhere, so the destructor cannot delete it twice.
    QPointer<FormWidget> widget_;
    // While true, SetBounds only moves the window.
    bool fixedSize_ = false;
};

}  // namespace toolkit
