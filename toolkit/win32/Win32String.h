#pragma once

#include <string>

namespace toolkit {

// Every conversion between the layer's UTF-8 strings and the Windows API's UTF-16 strings goes
// through here.
std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);
std::wstring ToWide(char32_t character);
// The characters of UTF-16 text, surrogate pairs joined.
std::u32string CharactersOf(const std::wstring& text);
// Windows controls break lines with "\r\n"; the layer uses "\n".
std::wstring WithWindowsLineBreaks(const std::wstring& text);
std::wstring WithoutWindowsLineBreaks(const std::wstring& text);

}  // namespace toolkit
