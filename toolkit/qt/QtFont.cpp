#include "QtFont.h"

#include <cstdlib>

#include "QtString.h"

namespace toolkit {

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(font.Name()));
    // Sizes are in the form's pixels; Qt scales them for high-density screens itself.
    result.setPixelSize(std::max(1, std::abs(font.Height())));
    const auto& style = font.Style();
    result.setBold(style.count(TFontStyle::fsBold) > 0);
    result.setItalic(style.count(TFontStyle::fsItalic) > 0);
    result.setUnderline(style.count(TFontStyle::fsUnderline) > 0);
    result.setStrikeOut(style.count(TFontStyle::fsStrikeOut) > 0);
    return result;
}

}  // namespace toolkit
