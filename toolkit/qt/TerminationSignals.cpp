/*
 * Carries a signal from its handler to the event loop through a pipe, where Drain empties it and
 * calls the callback. The write end is file-wide because a handler receives no object, so one
 * instance can be active at a time.
 */
#include "TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace toolkit {

namespace {

volatile std::sig_atomic_t writeEnd = -1;
constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> requested)
    : requested_(std::move(requested)) {
    // Non-blocking at both ends: the handler cannot stall on a full pipe, and Drain's loop stops
    // at an empty one.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Watched) sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // The handlers go first, so that none writes to a closed pipe.
    for (int signal : Watched) std::signal(signal, SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    for (int end : pipe_) {
        if (end >= 0) ::close(end);
    }
}

void TerminationSignals::Handle(int) {
    if (writeEnd < 0) return;
    const char byte = 1;
    // A full pipe already holds a request, so a failed write loses nothing.
    const ssize_t written = ::write(writeEnd, &byte, 1);
    static_cast<void>(written);
}

void TerminationSignals::Drain() {
    char bytes[64];
    // Several signals waiting together lead to one call.
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (requested_) requested_();
}

}  // namespace toolkit
