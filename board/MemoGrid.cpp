/*
 * Stores the tiles row by row in one array and throws for a place off the board.
 */
#include "MemoGrid.h"

#include <stdexcept>

std::size_t MemoGrid::Slot(int column, int row) {
    if (column < 1 || column > Columns || row < 1 || row > Rows) {
        throw std::out_of_range("no tile at that column and row");
    }
    // Column 2, row 3 gives 2 * 4 + 1 = 9.
    return static_cast<std::size_t>((row - 1) * Columns + (column - 1));
}

toolkit::TMemo*& MemoGrid::operator()(int column, int row) { return memos_[Slot(column, row)]; }

toolkit::TMemo* MemoGrid::operator()(int column, int row) const {
    return memos_[Slot(column, row)];
}
