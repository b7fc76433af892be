#pragma once

#include <windows.h>

#include "ApplicationBackend.h"

namespace toolkit {

class Win32Application final : public ApplicationBackend {
  public:
    explicit Win32Application(Events events);

    std::string ExecutablePath() const override;
    void Run() override;
    void Quit() override;
    void ProcessEvents() override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void Beep(unsigned type) override;

    // Translates and dispatches one message as the message loop does.
    static void Dispatch(MSG& message);

  private:
    Events events_;
};

}  // namespace toolkit
