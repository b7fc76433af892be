/*
 * Sends a beep to a replaceable sink, or to the application's backend when none is set.
 */
#include "toolkit/MessageBeep.h"

#include "ApplicationBackend.h"
#include "toolkit/TApplication.h"

namespace toolkit {

namespace {

BeepSink& CurrentSink() {
    static BeepSink sink;
    return sink;
}

}  // namespace

void MessageBeep(unsigned type) {
    if (CurrentSink()) {
        CurrentSink()(type);
        return;
    }
    TApplication::Current().Backend().Beep(type);
}

// Hands back the former sink so the caller can restore it.
BeepSink SetBeepSink(BeepSink sink) {
    BeepSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace toolkit
