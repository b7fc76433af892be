#pragma once

#include <string>
#include <vector>

namespace toolkit {

// The lines of a control's text. A text of n line breaks that does not end in one has n + 1
// lines; an empty text has none.
class TStrings {
  public:
    virtual ~TStrings() = default;

    int Count() const;
    // The line at index, or an empty string when there is no such line.
    std::string Strings(int index) const;
    // Replaces the line at index; index Count() appends a line. Throws std::out_of_range beyond.
    void SetStrings(int index, const std::string& line);

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    static std::vector<std::string> SplitLines(const std::string& text);
    static std::string JoinLines(const std::vector<std::string>& lines);
};

}  // namespace toolkit
