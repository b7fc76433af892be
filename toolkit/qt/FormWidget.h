/*
 * Reports typed characters and its own closing through callbacks that it does not own.
 */
#pragma once

#include <QWidget>

#include "FormBackend.h"

namespace toolkit {

// The form's top-level window.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(const FormBackend::Events& events);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Held by reference, so the events must outlive the widget.
    const FormBackend::Events& events_;
};

}  // namespace toolkit
