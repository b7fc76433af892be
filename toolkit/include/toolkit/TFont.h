#pragma once

#include <set>
#include <string>

#include "toolkit/TColor.h"

namespace toolkit {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A font in the form's coordinates, which are 96 pixels to the inch. Height is the character
// height in pixels, negative as in the form description; Size is the same in points.
class TFont {
  public:
    static constexpr int PixelsPerInch = 96;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }

    int Size() const;
    void SetSize(int points);

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    const std::set<TFontStyle>& Style() const { return style_; }
    void SetStyle(const std::set<TFontStyle>& style) { style_ = style; }

    bool operator==(const TFont& other) const;

  private:
    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = TColor::clWindowText;
    std::set<TFontStyle> style_;
};

}  // namespace toolkit
