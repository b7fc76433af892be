/*
 * Converts by explicit length, so a zero character inside a text does not end it.
 */
#include "QtString.h"

#include <QList>

namespace toolkit {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

QString ToQString(char32_t character) { return QString::fromUcs4(&character, 1); }

// Gives whole code points: U+1F600 takes two QChars in a QString but is one element here.
std::u32string CharactersOf(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

QString FromCharacters(const std::u32string& characters) {
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

}  // namespace toolkit
