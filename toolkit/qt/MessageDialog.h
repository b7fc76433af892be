#pragma once

#include <QDialog>

class QLabel;

namespace toolkit {

// A modal message with one OK button and no icon, centred on the screen and wrapped to at most
// half its width.
class MessageDialog : public QDialog {
  public:
    MessageDialog(const QString& text, const QString& caption);

    QString Text() const;

  private:
    QLabel* label_;
};

}  // namespace toolkit
