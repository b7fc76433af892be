/*
 * Gives the form description reader short texts and checks what it returns or how it refuses them.
 * Accepted texts are checked for names, order, line numbers and each kind of value, and then for
 * differing line breaks and spacing. Refused texts must raise a description error with an exact
 * line and problem. Most tests run over a table whose row label is added to any failure message.
 */
#include <gtest/gtest.h>

#include "toolkit/FormDescriptionError.h"
#include "toolkit/FormDescriptionReader.h"

using toolkit::FormDescription;
using toolkit::FormDescriptionError;
using toolkit::FormDescriptionReader;
using Kind = toolkit::FormPropertyValue::Kind;

namespace {

// A wrong count is recorded but does not stop the test; with no property at all, at(0) throws and
// ends it. The result refers into the description, so the caller must keep that in a variable
// while using it.
const FormDescription::Property& Only(const FormDescription& description) {
    EXPECT_EQ(description.properties.size(), 1u);
    return description.properties.at(0);
}

}  // namespace

TEST(FormDescriptionReader, ReadsTheObjectAndItsPropertiesInOrder) {
    const auto description = FormDescriptionReader::Read(
        "object Form1: TForm1\n"
        "  Left = 272\n"
        "  Caption = 'Game 15'\n"
        "  OnCreate = FormCreate\n"
        "end\n");
    EXPECT_EQ(description.objectName, "Form1");
    EXPECT_EQ(description.className, "TForm1");
    ASSERT_EQ(description.properties.size(), 3u);
    EXPECT_EQ(description.properties[0].name, "Left");
    EXPECT_EQ(description.properties[0].line, 2);
    EXPECT_EQ(description.properties[1].name, "Caption");
    EXPECT_EQ(description.properties[2].value.text, "FormCreate");
    EXPECT_EQ(description.properties[2].line, 4);
}

TEST(FormDescriptionReader, ReadsEveryKindOfValue) {
    // A row gives all the value's fields, because those that do not belong to its kind are checked
    // as well: they must stay 0 or empty.
    struct Case {
        const char* label;
        const char* line;
        Kind kind;
        long long integer;
        std::string text;
        std::vector<std::string> elements;
    };
    // Quoted parts and character codes that touch form one string, so 'a'#13'b'#10 is four
    // characters, and a doubled quote inside a string stands for one. Codes above 127 come out as
    // UTF-8: 1046 is hexadecimal 416, which is encoded as the bytes D0 96. The smallest integer is
    // the lower limit of a signed 32-bit number.
    const Case cases[] = {
        {"positive integer", "Left = 272", Kind::Integer, 272, "", {}},
        {"negative integer", "Font.Height = -11", Kind::Integer, -11, "", {}},
        {"signed integer", "Top = +5", Kind::Integer, 5, "", {}},
        {"smallest integer", "Top = -2147483648", Kind::Integer, -2147483648LL, "", {}},
        {"identifier", "Color = clBtnFace", Kind::Identifier, 0, "clBtnFace", {}},
        {"string", "Caption = 'Game 15'", Kind::String, 0, "Game 15", {}},
        {"empty string", "Caption = ''", Kind::String, 0, "", {}},
        {"doubled quote", "Caption = 'it''s'", Kind::String, 0, "it's", {}},
        {"character codes", "Caption = 'a'#13'b'#10", Kind::String, 0, "a\rb\n", {}},
        {"code alone", "Caption = #1046", Kind::String, 0, "\xD0\x96", {}},
        {"UTF-8 text",
         "Caption = '\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0'",
         Kind::String,
         0,
         "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0",
         {}},
        {"empty set", "Font.Style = []", Kind::Set, 0, "", {}},
        {"set", "Font.Style = [fsBold, fsItalic]", Kind::Set, 0, "", {"fsBold", "fsItalic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Wraps the line in the smallest complete object, so that the value under test is the only
        // property.
        const auto description =
            FormDescriptionReader::Read(std::string("object A: TA\n") + c.line + "\nend\n");
        const auto& value = Only(description).value;
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.integer, c.integer);
        EXPECT_EQ(value.text, c.text);
        EXPECT_EQ(value.elements, c.elements);
    }
}

TEST(FormDescriptionReader, AcceptsTheLayoutsOfDifferentEditors) {
    struct Case {
        const char* label;
        const char* text;
    };
    // The same single property is written in each layout. The last row also leaves out the spaces
    // around the equals sign, puts one before the colon and begins with blank lines, none of which
    // may change the result.
    const Case cases[] = {
        {"line feeds", "object A: TA\n  Left = 1\nend\n"},
        {"carriage returns and line feeds", "object A: TA\r\n  Left = 1\r\nend\r\n"},
        {"no final line break", "object A: TA\n  Left = 1\nend"},
        {"tabs and blank lines", "\n\nobject A : TA\n\n\tLeft=1\t\n\nend\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto description = FormDescriptionReader::Read(c.text);
        EXPECT_EQ(description.className, "TA");
        EXPECT_EQ(Only(description).value.integer, 1);
    }
}

TEST(FormDescriptionReader, RefusesMalformedTextNamingTheLineAndTheProblem) {
    // Both the line and the wording of the problem are compared exactly, so a reworded message in
    // the reader has to be changed here too.
    struct Case {
        const char* label;
        std::string text;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"empty text", "", 1, "expected 'object'"},
        {"no object", "Left = 1\n", 1, "expected 'object'"},
        {"no class", "object Form1\nend\n", 1, "expected ':' after the object's name"},
        {"no end", "object A: TA\n  Left = 1\n", 3, "missing 'end' of object A"},
        {"text after end", "object A: TA\nend\nLeft = 1\n", 3,
         "unexpected text after the final 'end'"},
        {"no equals sign", "object A: TA\n  Left 1\nend\n", 2,
         "expected '=' after the property name"},
        {"no value", "object A: TA\n  Left =\nend\n", 2, "expected a value"},
        {"two values", "object A: TA\n  Left = 1 2\nend\n", 2, "unexpected text '2'"},
        {"unterminated string", "object A: TA\n  Caption = 'Game\nend\n", 2, "unterminated string"},
        {"number too large", "object A: TA\n  Left = 2147483648\nend\n", 2, "number out of range"},
        {"huge number", "object A: TA\n  Left = 99999999999999999999999\nend\n", 2,
         "number out of range"},
        {"digits then letters", "object A: TA\n  Left = 12ab\nend\n", 2, "malformed number"},
        {"lone sign", "object A: TA\n  Left = -\nend\n", 2, "expected digits"},
        {"hash without digits", "object A: TA\n  Caption = #\nend\n", 2,
         "expected a character code after '#'"},
        {"character code zero", "object A: TA\n  Caption = #0\nend\n", 2,
         "character code out of range"},
        {"surrogate code", "object A: TA\n  Caption = #55296\nend\n", 2,
         "character code out of range"},
        {"code beyond Unicode", "object A: TA\n  Caption = #1114112\nend\n", 2,
         "character code out of range"},
        {"invalid UTF-8", "object A: TA\n  Caption = '\xC3('\nend\n", 2,
         "string is not valid UTF-8"},
        {"overlong UTF-8", "object A: TA\n  Caption = '\xC0\xAF'\nend\n", 2,
         "string is not valid UTF-8"},
        {"unclosed set", "object A: TA\n  Font.Style = [fsBold\nend\n", 2,
         "expected ',' or ']' in the set"},
        {"set of numbers", "object A: TA\n  Font.Style = [1]\nend\n", 2, "expected a set element"},
        {"child component", "object A: TA\n  object B: TB\n  end\nend\n", 2,
         "child components are not supported"},
        {"property set twice", "object A: TA\n  Left = 1\n  Left = 2\nend\n", 3,
         "property 'Left' is set twice"},
        {"dot without name", "object A: TA\n  Font. = 1\nend\n", 2,
         "expected a property name after '.'"},
        {"control character", std::string("object A: TA\n  Left = 1\x01\nend\n"), 2,
         "control character in the text"},
        {"NUL byte", std::string("object A: TA\n  Left = 1", 23) + std::string(1, '\0') + "\nend\n",
         2, "control character in the text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            FormDescriptionReader::Read(c.text);
            // Reached only when the text was accepted. It does not leave the loop, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const FormDescriptionError& error) {
            // Only this error type is caught; another exception would escape the loop and fail the
            // whole test.
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Problem(), c.problem);
            EXPECT_EQ(std::string(error.what()),
                      "form description, line " + std::to_string(c.line) + ": " + c.problem);
        }
    }
}
