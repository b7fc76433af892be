#pragma once

#include <string>

namespace toolkit {

// Every conversion between the layer's UTF-8 strings and the Windows API's UTF-16 strings goes
// through here.
std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);
std::wstring ToWide(char32_t character);
// Windows controls break lines with "\r\n"; the layer uses "\n".
std::wstring WithWindowsLineBreaks(const std::wstring& text);
std::wstring WithoutWindowsLineBreaks(const std::wstring& text);

}  // namespace toolkit
