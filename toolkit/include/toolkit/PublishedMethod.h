#pragma once

#include <string>
#include <variant>
#include <vector>

#include "toolkit/Events.h"

namespace toolkit {

// A method of a form that its description can bind to an event by name.
struct PublishedMethod {
    std::string name;
    std::variant<TNotifyEvent, TKeyPressEvent> handler;
};

using PublishedMethods = std::vector<PublishedMethod>;

}  // namespace toolkit
