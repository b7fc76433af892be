/*
 * Clicks tiles in a real game window and checks the labels, the free square and the beeps
 * afterwards. The fixture pairs the window with a separate model of the rule, and its helper sends
 * the same clicks to both so that they stay in step. Tests that click the window directly leave
 * the model behind and therefore compare with fixed labels. The table of single clicks makes a new
 * window and model for each row but shares the fixture's beep counter, which it must reset.
 */
#include <gtest/gtest.h>

#include <random>

#include "BeepCounter.h"
#include "BoardGeometry.h"
#include "GameBoard.h"
#include "GameWindow.h"
#include "ReferenceBoard.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;
using Labels = std::array<std::string, 16>;

namespace {

const Labels InOrder = ReferenceBoard::InOrder();

class GameBoardTest : public testing::Test {
  protected:
    // Each click must be a legal move. The model takes the whole list first, so a wrong list is
    // reported before the window is touched. A failed ASSERT returns from this helper only, not
    // from the test that called it.
    void Play(const std::vector<int>& clicks) {
        for (int index : clicks) ASSERT_TRUE(reference_.Click(index)) << "setting up, " << index;
        window_.ClickTiles(clicks);
        ASSERT_EQ(window_.Labels(), reference_.labels);
    }

    // Members are built in this order, so beeps sounded while the window is being made are not
    // counted.
    GameWindow window_;
    ReferenceBoard reference_;
    BeepCounter beeps_;
};

}  // namespace

TEST_F(GameBoardTest, StartsInOrderWithTheFreeSquareAtTheBottomRight) {
    EXPECT_EQ(window_.Labels(), InOrder);
    EXPECT_EQ(window_.Form().FreeSquareTile(), window_.Form().Tiles()(4, 4));
    EXPECT_EQ(PositionIndexOf(*window_.Form().Tiles()(4, 4)), 15);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // The grid takes the column first and counts from 1: column 2, row 3 is index (3 - 1)
            // * 4 + 2 - 1 = 9.
            EXPECT_EQ(PositionIndexOf(*window_.Form().Tiles()(column, row)),
                      (row - 1) * 4 + column - 1);
        }
    }
    EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(GameBoardTest, AClickMovesAnEdgeNeighbourAndBeepsForAnythingElse) {
    struct Case {
        const char* label;
        std::vector<int> setUp;  // clicks that bring the free square to its place
        int click;
        bool moves;
    };
    // A clicked tile's square becomes the free one, so each list is the path of the free square
    // from 15 and ends where it is wanted. Square 4 is reached by 11, 7, 6, 5, 4, because 3 and 4
    // lie in different rows and no move joins them.
    const std::vector<int> freeAt3 = {11, 7, 3}, freeAt4 = {11, 7, 6, 5, 4},
                           freeAt5 = {11, 7, 6, 5}, freeAt7 = {11, 7}, freeAt8 = {11, 10, 9, 8},
                           freeAt11 = {11}, freeAt12 = {14, 13, 12};
    const Case cases[] = {
        {"start: above the free square", {}, 11, true},
        {"start: left of the free square", {}, 14, true},
        {"start: the free square itself", {}, 15, false},
        {"start: diagonal", {}, 10, false},
        {"start: far away", {}, 0, false},
        {"start: end of the first row", {}, 3, false},
        {"free at 4: end of the row above", freeAt4, 3, false},
        {"free at 4: above", freeAt4, 0, true},
        {"free at 4: right", freeAt4, 5, true},
        {"free at 4: below", freeAt4, 8, true},
        {"free at 3: start of the next row", freeAt3, 4, false},
        {"free at 3: left", freeAt3, 2, true},
        {"free at 3: below", freeAt3, 7, true},
        {"free at 8: end of the row above", freeAt8, 7, false},
        {"free at 8: below", freeAt8, 12, true},
        {"free at 7: start of the next row", freeAt7, 8, false},
        {"free at 7: left", freeAt7, 6, true},
        {"free at 12: end of the row above", freeAt12, 11, false},
        {"free at 12: above", freeAt12, 8, true},
        {"free at 11: start of the next row", freeAt11, 12, false},
        {"free at 11: below", freeAt11, 15, true},
        {"free at 5: diagonal up left", freeAt5, 0, false},
        {"free at 5: diagonal up right", freeAt5, 2, false},
        {"free at 5: diagonal down left", freeAt5, 8, false},
        {"free at 5: diagonal down right", freeAt5, 10, false},
        {"free at 5: above", freeAt5, 1, true},
        {"free at 5: left", freeAt5, 4, true},
        {"free at 5: right", freeAt5, 6, true},
        {"free at 5: below", freeAt5, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameWindow window;
        ReferenceBoard reference;
        for (int index : c.setUp) ASSERT_TRUE(reference.Click(index));
        window.ClickTiles(c.setUp);
        ASSERT_EQ(window.Labels(), reference.labels);
        // The counter is shared by all rows, so it is emptied here to hold only the beeps of the
        // click under test.
        beeps_.Reset();
        const int freeBefore = window.FreeSquareIndex();

        window.ClickTiles({c.click});

        // The model's answer is checked against the table too, so a wrong row cannot agree with
        // the window unnoticed.
        EXPECT_EQ(reference.Click(c.click), c.moves);
        EXPECT_EQ(window.Labels(), reference.labels);
        EXPECT_EQ(window.FreeSquareIndex(), c.moves ? c.click : freeBefore);
        // A refused click must give exactly one beep, of type 0, and a move none.
        EXPECT_EQ(beeps_.Types(), c.moves ? std::vector<unsigned>{} : std::vector<unsigned>{0u});
    }
}

TEST_F(GameBoardTest, MovingFifteenAndBackRestoresTheStart) {
    window_.ClickTiles({14});
    EXPECT_EQ(window_.Labels()[14], "");
    EXPECT_EQ(window_.Labels()[15], "15");
    EXPECT_EQ(window_.FreeSquareIndex(), 14);
    window_.ClickTiles({15});
    EXPECT_EQ(window_.Labels(), InOrder);
    EXPECT_EQ(window_.FreeSquareIndex(), 15);
    EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(GameBoardTest, EveryMoveIsUndoneByClickingTheOldFreeSquare) {
    // The fixed seed, and a plain remainder instead of a library distribution, give the same walk
    // on every run and with every standard library.
    std::mt19937 random(15);
    for (int step = 0; step < 60; ++step) {
        std::vector<int> movable;
        for (int index = 0; index < 16; ++index) {
            if (AreEdgeNeighbours(index, reference_.free)) movable.push_back(index);
        }
        const Labels before = window_.Labels();
        const int oldFree = reference_.free;
        // Even a corner has two neighbours, so the list is not empty and the remainder is defined.
        const int tile = movable[random() % movable.size()];
        // With 15 free and tile 14 chosen this clicks 14 and then 15: the label goes to 15 and
        // comes back. The old free index was copied above because the model changes its own during
        // the clicks.
        Play({tile, oldFree});
        EXPECT_EQ(window_.Labels(), before);
        Play({tile});  // and on to the next position
    }
    EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(GameBoardTest, SingleDigitLabelsKeepTheirLeadingSpace) {
    // The free square goes from 15 to 11, 7 and 6, and the last click moves the label of square 6
    // to square 7.
    Play({11, 7, 6});
    EXPECT_EQ(window_.Labels()[7], " 7");
    EXPECT_EQ(window_.Tile(7).Lines().Text(), " 7");
}

TEST_F(GameBoardTest, OnlyTheFirstLineMoves) {
    // The first lines are the ones the tiles start with, so the board is still in order and only
    // the second lines are new.
    window_.Tile(11).Lines().SetText("12\nstays with eleven");
    window_.Tile(15).Lines().SetText("\nstays with fifteen");
    window_.ClickTiles({11});
    EXPECT_EQ(window_.Tile(15).Lines().Text(), "12\nstays with fifteen");
    EXPECT_EQ(window_.Tile(11).Lines().Text(), "\nstays with eleven");
    EXPECT_EQ(window_.FreeSquareIndex(), 11);
}

TEST_F(GameBoardTest, BlankingATileOtherwiseThanByAMoveDoesNotMakeItTheFreeSquare) {
    window_.Tile(0).Lines().SetStrings(0, "");
    EXPECT_EQ(window_.FreeSquareIndex(), 15);
    // Square 1 touches the blanked square 0 but not 15, so the click must be refused. Were the
    // free square found by its empty label, the tile would move.
    window_.ClickTiles({1});
    EXPECT_EQ(beeps_.Count(), 1);
    window_.ClickTiles({14});
    EXPECT_EQ(window_.Labels()[15], "15");
    EXPECT_EQ(window_.FreeSquareIndex(), 14);
}

TEST_F(GameBoardTest, ADoubleClickIsTwoClicks) {
    driver::DoubleClick(window_.Tile(14));
    driver::ProcessEvents();
    // The first click moves "15"; the second lands on the new free square and beeps.
    EXPECT_EQ(window_.Labels()[15], "15");
    EXPECT_EQ(window_.FreeSquareIndex(), 14);
    EXPECT_EQ(beeps_.Count(), 1);
}

TEST_F(GameBoardTest, AClickFromSomethingOtherThanATileBeepsAndChangesNothing) {
    // The handler is called directly, with the form as sender, because a click through the driver
    // would come from a tile.
    window_.Form().Memo1Click(&window_.Form());
    EXPECT_EQ(window_.Labels(), InOrder);
    EXPECT_EQ(window_.FreeSquareIndex(), 15);
    EXPECT_EQ(beeps_.Count(), 1);
}
