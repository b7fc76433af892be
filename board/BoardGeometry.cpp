/*
 * Turns tiles into board indices and compares these by arithmetic alone.
 */
#include "BoardGeometry.h"

#include "MemoGrid.h"
#include "toolkit/TMemo.h"

std::uint8_t PositionIndexOf(const toolkit::TMemo& tile) {
    return static_cast<std::uint8_t>(tile.TabOrder() & 0xFF);
}

bool AreEdgeNeighbours(int a, int b) {
    const int columns = MemoGrid::Columns;
    const int tiles = MemoGrid::Columns * MemoGrid::Rows;
    if (a < 0 || a >= tiles || b < 0 || b >= tiles) return false;
    // Without this check 3 and 4 would pass, though 3 ends one row and 4 starts the next.
    const bool sameRow = a / columns == b / columns;
    return b == a + columns || b == a - columns || (sameRow && (b == a + 1 || b == a - 1));
}
