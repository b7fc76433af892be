#pragma once

#include <string>
#include <vector>

namespace toolkit {

// One value of a form description: 272, True, clBtnFace, 'Game 15' or [fsBold].
struct FormPropertyValue {
    enum class Kind { Integer, Identifier, String, Set };

    Kind kind = Kind::Integer;
    long long integer = 0;
    std::string text;                   // the identifier, or the string in UTF-8
    std::vector<std::string> elements;  // the identifiers of a set
};

}  // namespace toolkit
