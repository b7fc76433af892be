#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace toolkit {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that the program ends
// the same orderly way as when its window closes. A signal handler may do next to nothing, so
// it only writes a byte to a pipe that the event loop watches.
class TerminationSignals {
  public:
    explicit TerminationSignals(std::function<void()> requested);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    static void Handle(int signal);
    void Drain();

    std::function<void()> requested_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace toolkit
