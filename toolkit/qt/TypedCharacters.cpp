/*
 * Runs a key's text through the handler and decides which event the widget gets. An event without
 * text, or without a handler, passes unchanged.
 */
#include "TypedCharacters.h"

#include <QKeyEvent>

#include "QtString.h"

namespace toolkit {

TypedCharacters::TypedCharacters(QKeyEvent& event, const std::function<void(char32_t&)>& handler)
    : event_(event) {
    const std::u32string typed = CharactersOf(event.text());
    if (typed.empty() || !handler) return;
    std::u32string kept;
    for (char32_t character : typed) {
        // The handler changes a copy, so the original text stays for the comparison below. Setting
        // it to 0 discards it: "a" turned to 0 leaves nothing, and Remaining returns null.
        handler(character);
        if (character != 0) kept += character;
    }
    if (kept.empty()) {
        discarded_ = true;
    } else if (kept != typed) {
        changed_ = std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(),
                                               FromCharacters(kept), event.isAutoRepeat(),
                                               static_cast<quint16>(event.count()));
    }
}

TypedCharacters::~TypedCharacters() = default;

QKeyEvent* TypedCharacters::Remaining() {
    if (discarded_) return nullptr;
    return changed_ ? changed_.get() : &event_;
}

}  // namespace toolkit
