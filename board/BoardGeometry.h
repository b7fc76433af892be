#pragma once

#include <cstdint>

namespace toolkit {
class TMemo;
}

// A tile's place on the board, 0 to 15 in reading order. It is the tile's tab order, of which
// only the low byte counts.
std::uint8_t PositionIndexOf(const toolkit::TMemo& tile);

// Whether the tiles at two position indices share an edge: one is directly above, below, left
// or right of the other. The last tile of a row and the first of the next do not.
bool AreEdgeNeighbours(int a, int b);
