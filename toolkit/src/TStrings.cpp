/*
 * Provides access by line on top of Text() and SetText(). Each access splits the whole text anew,
 * and a write joins all lines and stores them again.
 */
#include "toolkit/TStrings.h"

#include <stdexcept>

namespace toolkit {

// A final newline adds no empty line: "a" with or without one gives one line, with two it gives
// two. Empty text gives none.
std::vector<std::string> TStrings::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string TStrings::JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

int TStrings::Count() const { return static_cast<int>(SplitLines(Text()).size()); }

// An index out of range reads as an empty string, whereas SetStrings() throws.
std::string TStrings::Strings(int index) const {
    const auto lines = SplitLines(Text());
    if (index < 0 || index >= static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(index)];
}

void TStrings::SetStrings(int index, const std::string& line) {
    auto lines = SplitLines(Text());
    // An index equal to the count is allowed and appends a line.
    if (index < 0 || index > static_cast<int>(lines.size())) {
        throw std::out_of_range("line index out of range");
    }
    if (index == static_cast<int>(lines.size())) {
        lines.push_back(line);
    } else {
        lines[static_cast<std::size_t>(index)] = line;
    }
    SetText(JoinLines(lines));
}

}  // namespace toolkit
