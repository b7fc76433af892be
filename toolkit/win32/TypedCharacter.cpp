/*
 * Joins surrogate halves, keeping the first in high_ between calls.
 */
#include "TypedCharacter.h"

namespace toolkit {

char32_t TypedCharacter::Take(wchar_t unit) {
    const char32_t code = static_cast<char16_t>(unit);
    if (code >= 0xD800 && code < 0xDC00) {
        high_ = code;
        return 0;
    }
    const char32_t high = high_;
    high_ = 0;
    if (high != 0 && code >= 0xDC00 && code < 0xE000) {
        // 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00);
    }
    return code;
}

}  // namespace toolkit
