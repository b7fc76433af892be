/*
 * Declares what a memo's portable code asks of the platform's edit widget, which reports back
 * through the callbacks passed to Create().
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "WidgetBackend.h"

namespace toolkit {

class MemoBackend : public WidgetBackend {
  public:
    struct Events {
        std::function<void()> click;
        // Passed by reference, so that the receiver can change the character.
        std::function<void(char32_t& key)> keyPress;
    };

    static std::unique_ptr<MemoBackend> Create(Events events);

    // The text in UTF-8, lines separated by '\n'.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetAccessibleName(const std::string& name) = 0;
};

}  // namespace toolkit
