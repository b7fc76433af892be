#pragma once

class QWidget;

namespace toolkit {

class WidgetBackend;

// What every Qt backend of a control also is: the holder of its widget.
class QtWidgetHolder {
  public:
    virtual ~QtWidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};

QWidget* WidgetOf(const WidgetBackend& backend);

}  // namespace toolkit
