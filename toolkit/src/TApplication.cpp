/*
 * Holds the single current application and takes forms from adoption to the event loop.
 * Initialize() has to come before the loop, as it creates the backend. Adopt() makes the first
 * form the main one and loads it; a failed load is remembered and makes Run() return 1 without
 * showing a form.
 */
#include "toolkit/TApplication.h"

#include <cstdio>
#include <stdexcept>

#include "ApplicationBackend.h"
#include "toolkit/TForm.h"

namespace toolkit {

namespace {

TApplication* current = nullptr;

// Gives app for dir/app.exe. A dot in first place is kept, so .app stays whole.
std::string TitleFromPath(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr), argc_(argc), argv_(argv) {
    if (current != nullptr) throw std::logic_error("there is already an application");
    current = this;
}

TApplication::~TApplication() {
    // Forms must go while the backend and mainForm_ still exist, since their destructors call
    // FormDestroyed().
    DestroyComponents();
    backend_.reset();
    current = nullptr;
}

TApplication& TApplication::Current() {
    if (current == nullptr) throw std::logic_error("there is no application");
    return *current;
}

void TApplication::Initialize() {
    if (backend_) return;
    backend_ = ApplicationBackend::Create(argc_, argv_, {[this] { Terminate(); }});
    title_ = TitleFromPath(backend_->ExecutablePath());
}

bool TApplication::Adopt(TForm& form) {
    if (mainForm_ == nullptr) mainForm_ = &form;
    try {
        form.Load();
        return true;
    } catch (const FormDescriptionError& error) {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), error.what());
        // If the application owns the form, its destructor also clears mainForm_.
        delete &form;
        failed_ = true;
        return false;
    }
}

void TApplication::FormDestroyed(TForm& form) {
    if (mainForm_ == &form) mainForm_ = nullptr;
}

int TApplication::Run() {
    if (failed_) return 1;
    if (mainForm_ == nullptr || terminated_) return 0;
    mainForm_->Show();
    backend_->Run();
    return 0;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (backend_) backend_->Quit();
}

void TApplication::ProcessMessages() { backend_->ProcessEvents(); }

}  // namespace toolkit
