#include "QtApplication.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "MessageDialog.h"
#include "QtString.h"

namespace toolkit {

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Qt aborts with several lines of advice when it finds no display; one clear line is enough.
void RequireDisplay(const char* program) {
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return;
    std::fprintf(stderr, "%s: no display found: set DISPLAY or WAYLAND_DISPLAY\n", program);
    std::exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<ApplicationBackend> ApplicationBackend::Create(int& argc, char** argv) {
    return std::make_unique<QtApplication>(argc, argv);
}

QtApplication::QtApplication(int& argc, char** argv) {
    RequireDisplay(argc > 0 ? argv[0] : "game15");
    application_ = std::make_unique<QApplication>(argc, argv);
    // The application ends when its main form closes, which the layer decides.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtApplication::~QtApplication() = default;

std::string QtApplication::ExecutablePath() const {
    return FromQString(QCoreApplication::applicationFilePath());
}

void QtApplication::Run() { QApplication::exec(); }

void QtApplication::Quit() { QCoreApplication::quit(); }

void QtApplication::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void QtApplication::ShowMessage(const std::string& text, const std::string& caption) {
    MessageDialog dialog(ToQString(text), ToQString(caption));
    dialog.exec();
}

void QtApplication::Beep(unsigned) { bell_.Ring(); }

}  // namespace toolkit
