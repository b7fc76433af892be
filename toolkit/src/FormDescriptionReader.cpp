/*
 * Parses the text of a form description into a FormDescription: an object header, property
 * assignments and a closing 'end'. The text is cut into lines, and each non-blank line is consumed
 * from left to right by its own LineScanner, which reports a mismatch as a FormDescriptionError
 * with that line's number. As a scanner sees a single line, no value can continue on the next one.
 * Between lines the reader remembers whether the object was opened and closed, and which names
 * were set. The first error ends the parse, and no partial description is returned.
 */
#include "toolkit/FormDescriptionReader.h"

#include <cctype>
#include <limits>
#include <set>

#include "toolkit/FormDescriptionError.h"

namespace toolkit {

namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Does not check the code itself; CharacterCode() has limited it to 0x10FFFF before the call.
// Example: 233 (0xE9) is below 0x800, so it becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes every sequence instead of just matching bit patterns, because overlong forms, surrogates
// and values above 0x10FFFF can have well-formed bytes and still be invalid. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text before the loop below could read past
        // it.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, so the first two entries are mere padding. Example: the
        // bytes C0 80 decode to 0, which is below 0x80, and are refused as overlong.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Reads one line of a description from left to right.
class LineScanner {
  public:
    LineScanner(std::string_view text, int line) : text_(text), line_(line) {}

    // Being noreturn, it lets Value() end in a call to it without returning anything.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormDescriptionError(line_, problem);
    }

    void SkipBlanks() {
        while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
    }

    bool AtEnd() {
        SkipBlanks();
        return position_ >= text_.size();
    }

    // Skips blanks but leaves c itself unconsumed, so a caller can test for several characters in
    // turn.
    bool Peek(char c) {
        SkipBlanks();
        return position_ < text_.size() && text_[position_] == c;
    }

    void Expect(char c, const char* what) {
        if (!Peek(c)) Fail(std::string("expected ") + what);
        ++position_;
    }

    void ExpectEnd() {
        if (!AtEnd()) Fail("unexpected text '" + std::string(text_.substr(position_)) + "'");
    }

    // Stops directly behind the last identifier character without skipping blanks, which lets
    // DottedName() see whether a dot touches the name.
    std::string Identifier(const char* what) {
        SkipBlanks();
        const std::size_t start = position_;
        if (position_ >= text_.size() || !IsIdentifierStart(text_[position_])) {
            Fail(std::string("expected ") + what);
        }
        while (position_ < text_.size() && IsIdentifierPart(text_[position_])) ++position_;
        return std::string(text_.substr(start, position_ - start));
    }

    // The dot must touch the name before it, though blanks may follow it: "Font. Name" gives
    // Font.Name, while "Font .Name" ends at Font and then fails on the missing '='.
    std::string DottedName() {
        std::string name = Identifier("a property name");
        while (position_ < text_.size() && text_[position_] == '.') {
            ++position_;
            name += '.';
            name += Identifier("a property name after '.'");
        }
        return name;
    }

    // The first character alone selects the kind of value. True and False come out as plain
    // identifiers; their meaning is left to whoever applies the property.
    FormPropertyValue Value() {
        SkipBlanks();
        if (position_ >= text_.size()) Fail("expected a value");
        const char c = text_[position_];
        if (c == '\'' || c == '#') return StringValue();
        if (c == '[') return SetValue();
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            return IntegerValue();
        }
        if (IsIdentifierStart(c)) {
            FormPropertyValue value;
            value.kind = FormPropertyValue::Kind::Identifier;
            value.text = Identifier("a value");
            return value;
        }
        Fail("expected a value");
    }

  private:
    // Leaves kind at its default, unlike the other value methods, so that default has to be
    // Integer for IntegerOf() to accept the result.
    FormPropertyValue IntegerValue() {
        const bool negative = text_[position_] == '-';
        if (text_[position_] == '-' || text_[position_] == '+') ++position_;
        if (position_ >= text_.size() ||
            !std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            Fail("expected digits");
        }
        long long magnitude = 0;
        // One above the largest int, since the smallest int has that magnitude. With a 32-bit int,
        // 2147483648 passes the loop, is accepted as -2147483648 and refused below when positive.
        // Testing after each digit also keeps magnitude from overflowing.
        const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
        while (position_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            magnitude = magnitude * 10 + (text_[position_] - '0');
            if (magnitude > limit) Fail("number out of range");
            ++position_;
        }
        // Catches input such as 12px here, where the message can call it a malformed number.
        if (position_ < text_.size() && IsIdentifierPart(text_[position_]))
            Fail("malformed number");
        FormPropertyValue value;
        value.integer = negative ? -magnitude : magnitude;
        if (value.integer > std::numeric_limits<int>::max()) Fail("number out of range");
        return value;
    }

    // Joins quoted parts and character codes that touch: 'a'#10'b' gives a, a newline and b. A
    // blank ends the string, so the second part of 'a' 'b' is left over for ExpectEnd() to refuse.
    FormPropertyValue StringValue() {
        FormPropertyValue value;
        value.kind = FormPropertyValue::Kind::String;
        while (position_ < text_.size()) {
            if (text_[position_] == '\'') {
                QuotedPart(value.text);
            } else if (text_[position_] == '#') {
                CharacterCode(value.text);
            } else {
                break;
            }
        }
        // Quoted parts are copied byte by byte, so bad sequences in the input show up only here.
        if (!IsValidUtf8(value.text)) Fail("string is not valid UTF-8");
        return value;
    }

    // Starts on the opening quote and ends behind the closing one. A doubled quote stands for one
    // quote character, so 'it''s' gives it's.
    void QuotedPart(std::string& out) {
        ++position_;
        while (true) {
            if (position_ >= text_.size()) Fail("unterminated string");
            const char c = text_[position_++];
            if (c != '\'') {
                out += c;
            } else if (position_ < text_.size() && text_[position_] == '\'') {
                out += '\'';
                ++position_;
            } else {
                return;
            }
        }
    }

    void CharacterCode(std::string& out) {
        ++position_;
        if (position_ >= text_.size() ||
            !std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            Fail("expected a character code after '#'");
        }
        char32_t code = 0;
        while (position_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            code = code * 10 + static_cast<char32_t>(text_[position_] - '0');
            // Tested after each digit, so that a long run of digits cannot wrap around into the
            // valid range.
            if (code > 0x10FFFF) Fail("character code out of range");
            ++position_;
        }
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) Fail("character code out of range");
        AppendUtf8(out, code);
    }

    // Accepts [] as an empty set. A comma must be followed by an element, so [fsBold,] is refused.
    // Repeated elements are kept as written.
    FormPropertyValue SetValue() {
        FormPropertyValue value;
        value.kind = FormPropertyValue::Kind::Set;
        ++position_;
        if (Peek(']')) {
            ++position_;
            return value;
        }
        while (true) {
            value.elements.push_back(Identifier("a set element"));
            if (Peek(']')) break;
            Expect(',', "',' or ']' in the set");
        }
        ++position_;
        return value;
    }

    // A view into the caller's text, which must outlive the scanner.
    std::string_view text_;
    int line_;
    std::size_t position_ = 0;
};

struct Line {
    std::string_view text;
    int number;
};

// The lines are views into text and are numbered from 1. A final newline yields one more, empty
// line, and empty text yields a single empty line, so the result has at least one entry.
std::vector<Line> SplitIntoLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Accepts CRLF line ends; a '\r' left in place would be refused by CheckCharacters().
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({line, number++});
        start = end + 1;
    }
    return lines;
}

// Matches a whole word, case included, after leading blanks: "end" and "end " match, "endless"
// does not. It consumes nothing.
bool IsKeyword(std::string_view line, std::string_view keyword) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (line.substr(start, keyword.size()) != keyword) return false;
    const std::size_t after = start + keyword.size();
    return after == line.size() || !IsIdentifierPart(line[after]);
}

// Strings therefore have to spell control characters as codes, such as #10. Bytes from 0x80 up
// pass here; inside strings IsValidUtf8() judges them.
void CheckCharacters(const Line& line) {
    for (char c : line.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') {
            throw FormDescriptionError(line.number, "control character in the text");
        }
    }
}

}  // namespace

FormDescription FormDescriptionReader::Read(std::string_view text) {
    FormDescription description;
    bool opened = false;
    bool closed = false;
    int lastLine = 1;
    std::set<std::string> names;
    for (const Line& line : SplitIntoLines(text)) {
        lastLine = line.number;
        CheckCharacters(line);
        LineScanner scanner(line.text, line.number);
        // Blank lines are skipped before any state is checked, so they may stand anywhere, even
        // after the final 'end'.
        if (scanner.AtEnd()) continue;
        if (closed) scanner.Fail("unexpected text after the final 'end'");
        if (!opened) {
            if (!IsKeyword(line.text, "object")) scanner.Fail("expected 'object'");
            // IsKeyword() did not move the scanner, so the word has to be stepped over here.
            scanner.Identifier("'object'");
            description.objectName = scanner.Identifier("the object's name");
            scanner.Expect(':', "':' after the object's name");
            description.className = scanner.Identifier("the object's class");
            scanner.ExpectEnd();
            opened = true;
        } else if (IsKeyword(line.text, "end")) {
            scanner.Identifier("'end'");
            scanner.ExpectEnd();
            closed = true;
        } else if (IsKeyword(line.text, "object") || IsKeyword(line.text, "inherited") ||
                   IsKeyword(line.text, "inline")) {
            scanner.Fail("child components are not supported");
        } else {
            FormDescription::Property property;
            property.line = line.number;
            property.name = scanner.DottedName();
            scanner.Expect('=', "'=' after the property name");
            property.value = scanner.Value();
            scanner.ExpectEnd();
            // The insertion copies the name, so it must come before the property is moved into the
            // description. Names differing only in case count as different.
            if (!names.insert(property.name).second) {
                scanner.Fail("property '" + property.name + "' is set twice");
            }
            description.properties.push_back(std::move(property));
        }
    }
    // At the end of the text no scanner is left to report the problem, so the last line's number
    // is used.
    if (!opened) throw FormDescriptionError(lastLine, "expected 'object'");
    if (!closed)
        throw FormDescriptionError(lastLine, "missing 'end' of object " + description.objectName);
    return description;
}

}  // namespace toolkit
