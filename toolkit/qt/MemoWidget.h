#pragma once

#include <QPlainTextEdit>

#include "MemoBackend.h"

namespace toolkit {

// The memo's widget: a plain text edit that reports clicks and typed characters.
class MemoWidget : public QPlainTextEdit {
  public:
    explicit MemoWidget(const MemoBackend::Events& events);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Pressed(const QMouseEvent& event);
    void Released(const QMouseEvent& event);

    const MemoBackend::Events& events_;
    bool leftPressed_ = false;
};

}  // namespace toolkit
