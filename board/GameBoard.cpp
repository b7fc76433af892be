/*
 * Builds the board and plays the moves. Tiles stay where they are: a move only carries text from
 * the clicked tile to the free one, and FreeSquare then points at the clicked tile.
 */
#include "GameBoard.h"

#include <string>

#include "BoardGeometry.h"
#include "toolkit/Format.h"
#include "toolkit/MessageBeep.h"
#include "toolkit/TMemo.h"

using toolkit::TMemo;

void GameBoard::SetUpBoard() {
    int n = 1;
    for (int row = 1; row <= MemoGrid::Rows; ++row) {
        for (int column = 1; column <= MemoGrid::Columns; ++column) {
            TMemo* tile = CreateTile(column, row);
            Memos(column, row) = tile;
            tile->SetTabOrder(n);
            tile->Lines().SetStrings(0, toolkit::Format("%2d", n));
            ++n;
        }
    }
    // The blanking must come before the search, which knows the free square by its empty text.
    Memos(MemoGrid::Columns, MemoGrid::Rows)->Lines().SetStrings(0, "");
    FindFreeSquare();
}

void GameBoard::FindFreeSquare() {
    for (int row = 1; row <= MemoGrid::Rows; ++row) {
        for (int column = 1; column <= MemoGrid::Columns; ++column) {
            if (Memos(column, row)->Lines().Strings(0).empty()) FreeSquare = Memos(column, row);
        }
    }
}

void GameBoard::ClickTile(toolkit::TObject* Sender) {
    auto* clicked = dynamic_cast<TMemo*>(Sender);
    auto* free = dynamic_cast<TMemo*>(FreeSquare);
    // A sender that is no memo, the free square itself and a diagonal tile all end here, with
    // nothing moved.
    if (clicked == nullptr || free == nullptr ||
        !AreEdgeNeighbours(PositionIndexOf(*clicked), PositionIndexOf(*free))) {
        toolkit::MessageBeep(toolkit::MB_OK);
        return;
    }
    const std::string s = clicked->Lines().Strings(0);
    free->Lines().SetStrings(0, s);
    clicked->Lines().SetStrings(0, "");
    FreeSquare = clicked;
}
