#pragma once

#include <QString>
#include <string>

namespace toolkit {

// Every conversion between the layer's UTF-8 strings and Qt's strings goes through here.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
QString ToQString(char32_t character);
std::u32string CharactersOf(const QString& text);
QString FromCharacters(const std::u32string& characters);

}  // namespace toolkit
