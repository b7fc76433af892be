#pragma once

#include <array>

namespace toolkit {
class TMemo;
}

// The board's tiles indexed [column, row], each counted 1 to 4 from the top-left corner.
class MemoGrid {
  public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 4;

    toolkit::TMemo*& operator()(int column, int row);
    toolkit::TMemo* operator()(int column, int row) const;

  private:
    static std::size_t Slot(int column, int row);

    std::array<toolkit::TMemo*, Columns * Rows> memos_{};
};
