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

std::unique_ptr<ApplicationBackend> ApplicationBackend::Create(int& argc, char** argv,
                                                               Events events) {
    return std::make_unique<QtApplication>(argc, argv, std::move(events));
}

QtApplication::QtApplication(int& argc, char** argv, Events events) {
    RequireDisplay(argc > 0 ? argv[0] : "game15");
    application_ = std::make_unique<QApplication>(argc, argv);
    // The application ends when its main form closes, which the layer decides.
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef TOOLKIT_DESKTOP_ID
    // Wayland matches a window to its desktop entry, and so to its icon, by this name. The
    // icon is not set here: looking it up in the icon themes costs some 600 file look-ups at
    // start, for what the desktop shows from the entry anyway.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOOLKIT_DESKTOP_ID));
#endif
    signals_ = std::make_unique<TerminationSignals>(std::move(events.terminationRequested));
}

QtApplication::~QtApplication() {
    signals_.reset();
    application_.reset();
}

std::string QtApplication::ExecutablePath() const {
    return FromQString(QCoreApplication::applicationFilePath());
}

void QtApplication::Run() { QApplication::exec(); }

// Qt quits only the main event loop, and only once it runs; a message shown before then has an
// event loop of its own, which ends when the message closes.
void QtApplication::Quit() {
    if (shownMessage_ != nullptr) shownMessage_->reject();
    QCoreApplication::quit();
}

void QtApplication::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void QtApplication::ShowMessage(const std::string& text, const std::string& caption) {
    MessageDialog dialog(ToQString(text), ToQString(caption));
    MessageDialog* const outer = shownMessage_;
    shownMessage_ = &dialog;
    dialog.exec();
    shownMessage_ = outer;
}

void QtApplication::Beep(unsigned) { bell_.Ring(); }

}  // namespace toolkit
