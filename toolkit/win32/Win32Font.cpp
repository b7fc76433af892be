/*
 * Builds a GDI font from a TFont for one window and owns it until the next Apply or the
 * destructor.
 */
#include "Win32Font.h"

#include "Win32String.h"

namespace toolkit {

Win32Font::~Win32Font() {
    if (font_ != nullptr) DeleteObject(font_);
}

void Win32Font::Apply(HWND window, const TFont& font) {
    HFONT previous = font_;
    const auto& style = font.Style();
    // The form's pixels are at 96 to the inch; scale them to the screen's.
    HDC screen = GetDC(nullptr);
    // At 144 pixels to the inch, a height of -12 becomes -18.
    const int height =
        MulDiv(font.Height(), GetDeviceCaps(screen, LOGPIXELSY), TFont::PixelsPerInch);
    ReleaseDC(nullptr, screen);
    font_ =
        CreateFontW(height, 0, 0, 0, style.count(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
                    style.count(TFontStyle::fsItalic) > 0, style.count(TFontStyle::fsUnderline) > 0,
                    style.count(TFontStyle::fsStrikeOut) > 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                    ToWide(font.Name()).c_str());
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    // The window keeps using the handle it was given, so the old font may go only after WM_SETFONT
    // has replaced it.
    if (previous != nullptr) DeleteObject(previous);
}

}  // namespace toolkit
