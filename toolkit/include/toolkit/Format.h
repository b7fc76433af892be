#pragma once

#include <string>

namespace toolkit {

// printf-style formatting into a string, checked against its arguments at compile time.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace toolkit
