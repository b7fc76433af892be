#pragma once

#include <functional>
#include <memory>
#include <string>

#include "WidgetBackend.h"
#include "toolkit/TColor.h"

namespace toolkit {

class FormBackend : public WidgetBackend {
  public:
    struct Events {
        std::function<void(char32_t& key)> keyPress;
        std::function<void()> closed;
    };

    static std::unique_ptr<FormBackend> Create(Events events);

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetColor(TColor color) = 0;
    // Bounds are the outer window's; the client size is the area inside its frame.
    virtual void SetClientSize(int width, int height, bool fixed) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool Visible() const = 0;
};

}  // namespace toolkit
