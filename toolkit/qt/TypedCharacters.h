#pragma once

#include <functional>
#include <memory>

class QKeyEvent;

namespace toolkit {

// Hands each character a key event types to the handler, which may change or discard it.
// Returns the event to pass on to the widget: the same one, one with the changed text, or none
// when every character was discarded.
class TypedCharacters {
  public:
    TypedCharacters(QKeyEvent& event, const std::function<void(char32_t&)>& handler);
    ~TypedCharacters();

    QKeyEvent* Remaining();

  private:
    QKeyEvent& event_;
    std::unique_ptr<QKeyEvent> changed_;
    bool discarded_ = false;
};

}  // namespace toolkit
