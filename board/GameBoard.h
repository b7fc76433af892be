#pragma once

#include "MemoGrid.h"

namespace toolkit {
class TMemo;
class TObject;
}  // namespace toolkit

// The 15 puzzle. The board's content is the text its tiles show: fifteen show the numbers 1 to
// 15 and one, the free square, is blank. A click on a tile next to the free square moves the
// tile's number into it; any other click beeps. The window that shows the board makes the tiles.
class GameBoard {
  public:
    virtual ~GameBoard() = default;

    const MemoGrid& Tiles() const { return Memos; }
    toolkit::TObject* FreeSquareTile() const { return FreeSquare; }

  protected:
    // Makes the tiles in reading order, labelled 1 to 16, then blanks the bottom-right one.
    void SetUpBoard();
    void ClickTile(toolkit::TObject* Sender);

    // Makes the tile for a column and row, placed in the window, with its look and events.
    virtual toolkit::TMemo* CreateTile(int column, int row) = 0;

    MemoGrid Memos;
    toolkit::TObject* FreeSquare = nullptr;

  private:
    void FindFreeSquare();
};
