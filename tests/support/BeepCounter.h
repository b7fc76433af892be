/*
 * Swaps the toolkit's beep sink for one that records each beep's type, and puts the former sink
 * back on destruction.
 */
#pragma once

#include <vector>

#include "toolkit/MessageBeep.h"

// Counts the beeps sounded while it exists, instead of sounding them.
class BeepCounter {
  public:
    BeepCounter() {
        previous_ = toolkit::SetBeepSink([this](unsigned type) { types_.push_back(type); });
    }
    ~BeepCounter() { toolkit::SetBeepSink(previous_); }
    // The installed sink holds this object's address, so the counter must not be copied.
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int Count() const { return static_cast<int>(types_.size()); }
    const std::vector<unsigned>& Types() const { return types_; }
    void Reset() { types_.clear(); }

  private:
    toolkit::BeepSink previous_;
    std::vector<unsigned> types_;
};
