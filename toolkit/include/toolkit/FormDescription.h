#pragma once

#include <string>
#include <vector>

#include "toolkit/FormPropertyValue.h"

namespace toolkit {

// A parsed form description: the object's name and class, and its properties in their order.
struct FormDescription {
    struct Property {
        std::string name;  // dotted for nested properties, as in Font.Name
        FormPropertyValue value;
        int line = 0;
    };

    std::string objectName;
    std::string className;
    std::vector<Property> properties;
};

}  // namespace toolkit
