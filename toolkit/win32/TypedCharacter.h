#pragma once

namespace toolkit {

// Windows reports a typed character beyond the first 65536 as two WM_CHAR messages, one for
// each half of its surrogate pair; this joins them.
class TypedCharacter {
  public:
    // The character the unit completes, or 0 while it waits for the second half.
    char32_t Take(wchar_t unit);

  private:
    char32_t high_ = 0;
};

}  // namespace toolkit
