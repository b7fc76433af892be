/*
 * Returns printf-style output as a string sized to fit.
 */
#include "toolkit/Format.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace toolkit {

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // Measuring uses up its argument list, so it gets a copy.
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string result;
    // Zero means empty output and a negative length an error; both return an empty string.
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        result.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return result;
}

}  // namespace toolkit
