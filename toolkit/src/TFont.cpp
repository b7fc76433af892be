#include "toolkit/TFont.h"

namespace toolkit {

namespace {

// Rounds half away from zero, as the conversion between points and pixels must be symmetric.
int RoundedRatio(int numerator, int denominator) {
    const int half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

}  // namespace

int TFont::Size() const { return RoundedRatio(-height_ * 72, PixelsPerInch); }

void TFont::SetSize(int points) { height_ = -RoundedRatio(points * PixelsPerInch, 72); }

bool TFont::operator==(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
           style_ == other.style_;
}

}  // namespace toolkit
