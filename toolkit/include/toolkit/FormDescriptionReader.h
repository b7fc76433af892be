#pragma once

#include <string_view>

#include "toolkit/FormDescription.h"

namespace toolkit {

// Reads the textual form format:
//
//   object Form1: TForm1
//     Caption = 'Game 15'
//     Font.Style = []
//   end
//
// Strings are quoted with ' (a doubled '' stands for one) and may be joined with character
// codes such as #13; the text is UTF-8. Throws FormDescriptionError for anything else.
class FormDescriptionReader {
  public:
    static FormDescription Read(std::string_view text);
};

}  // namespace toolkit
