/*
 * Joins the layer's memo interface to a MemoWidget. As a QtWidgetHolder it also lets WidgetOf find
 * that widget, which is how a form puts its children in tab order.
 */
#pragma once

#include <QPointer>

#include "MemoBackend.h"
#include "MemoWidget.h"
#include "QtWidgetHolder.h"

namespace toolkit {

class QtMemo final : public MemoBackend, public QtWidgetHolder {
  public:
    explicit QtMemo(Events events);
    ~QtMemo() override;

    QWidget* Widget() const override { return widget_; }
    // The same widget as Widget() returns, with its own type.
    MemoWidget* Edit() const { return widget_; }

    void SetParent(WidgetBackend* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetFont(const TFont& font) override;
    void SetTabChain(const std::vector<WidgetBackend*>& children) override;
    bool HasFocus() const override;
    void SetFocus() override;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SetAccessibleName(const std::string& name) override;

  private:
    // Must stay above the widget: the widget is built with a reference to this member, not with a
    // copy.
    Events events_;
    // Qt deletes a widget together with its parent; the pointer then turns null.
    QPointer<MemoWidget> widget_;
};

}  // namespace toolkit
