// Feeds arbitrary bytes to the form description reader. It must never crash, hang or read out
// of bounds; what it accepts must be well formed, and what it refuses must be refused with a
// clear error that names a line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "toolkit/FormDescriptionError.h"
#include "toolkit/FormDescriptionReader.h"

namespace {

int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "form description fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(text);
    try {
        const toolkit::FormDescription description = toolkit::FormDescriptionReader::Read(text);
        Require(!description.objectName.empty(), "accepted an object without a name");
        Require(!description.className.empty(), "accepted an object without a class");
        for (const auto& property : description.properties) {
            Require(!property.name.empty(), "accepted a property without a name");
            Require(property.line >= 1 && property.line <= lines, "a property on no line");
        }
    } catch (const toolkit::FormDescriptionError& error) {
        Require(!error.Problem().empty(), "refused without saying why");
        Require(error.Line() >= 1 && error.Line() <= lines, "refused naming no line of the text");
    }
    return 0;
}
