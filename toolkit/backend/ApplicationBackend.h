#pragma once

#include <functional>
#include <memory>
#include <string>

namespace toolkit {

class ApplicationBackend {
  public:
    struct Events {
        // The system asks the program to end, as on SIGTERM.
        std::function<void()> terminationRequested;
    };

    static std::unique_ptr<ApplicationBackend> Create(int& argc, char** argv, Events events);

    virtual ~ApplicationBackend() = default;

    virtual std::string ExecutablePath() const = 0;
    // Dispatches events until Quit().
    virtual void Run() = 0;
    virtual void Quit() = 0;
    virtual void ProcessEvents() = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    virtual void Beep(unsigned type) = 0;
};

}  // namespace toolkit
