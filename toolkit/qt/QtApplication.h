/*
 * Owns the Qt application, runs its event loop and shows modal messages on it.
 */
#pragma once

#include <memory>

#include "ApplicationBackend.h"
#include "DesktopBell.h"
#include "TerminationSignals.h"

class QApplication;

namespace toolkit {
class MessageDialog;
}

namespace toolkit {

class QtApplication final : public ApplicationBackend {
  public:
    QtApplication(int& argc, char** argv, Events events);
    ~QtApplication() override;

    std::string ExecutablePath() const override;
    void Run() override;
    void Quit() override;
    void ProcessEvents() override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void Beep(unsigned type) override;

  private:
    std::unique_ptr<QApplication> application_;
    // The innermost message open, or null. ShowMessage puts the outer one back when a nested
    // message closes.
    MessageDialog* shownMessage_ = nullptr;
    // Its notifier needs the application, so it is created after it and destroyed first.
    std::unique_ptr<TerminationSignals> signals_;
    DesktopBell bell_;
};

}  // namespace toolkit
