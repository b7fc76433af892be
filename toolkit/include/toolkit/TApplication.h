#pragma once

#include <memory>
#include <string>

#include "toolkit/FormDescriptionError.h"
#include "toolkit/TComponent.h"

namespace toolkit {

class ApplicationBackend;
class TForm;

// The application object: it owns the forms, the first of which is the main window, and runs
// the message loop until the main window closes.
class TApplication : public TComponent {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The application being run; there is one at a time.
    static TApplication& Current();

    // Connects to the platform. Exits with a one-line message when there is no display.
    void Initialize();

    // Creates a form owned by the application; the first one becomes the main form. A form
    // whose description cannot be used is refused: the reason goes to standard error and Run()
    // then ends at once with a failure status.
    template <class Form>
    void CreateForm(Form*& reference) {
        Initialize();
        reference = new Form(this);
        if (!Adopt(*reference)) reference = nullptr;
    }

    TForm* MainForm() const { return mainForm_; }

    // The executable's file name without its extension.
    const std::string& Title() const { return title_; }

    // Shows the main form and dispatches events until it closes; returns the exit status.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    void ProcessMessages();

    ApplicationBackend& Backend() const { return *backend_; }

  private:
    bool Adopt(TForm& form);
    void FormDestroyed(TForm& form);
    friend class TForm;

    int& argc_;
    char** argv_;
    std::unique_ptr<ApplicationBackend> backend_;
    TForm* mainForm_ = nullptr;
    std::string title_;
    bool failed_ = false;
    bool terminated_ = false;
};

}  // namespace toolkit
