/*
 * Checks which position indices count as edge neighbours on a board of four rows and four columns,
 * numbered from 0 in reading order. Named pairs come first, then all pairs of squares are compared
 * with a distance counted in rows and columns.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "BoardGeometry.h"

TEST(AreEdgeNeighbours, NamedPairs) {
    struct Case {
        const char* label;
        int a, b;
        bool neighbours;
    };
    const Case cases[] = {
        {"left of", 14, 15, true},
        {"right of", 15, 14, true},
        {"above", 11, 15, true},
        {"below", 15, 11, true},
        {"row wrap 3/4", 3, 4, false},
        {"row wrap 4/3", 4, 3, false},
        {"row wrap 7/8", 7, 8, false},
        {"row wrap 8/7", 8, 7, false},
        {"row wrap 11/12", 11, 12, false},
        {"row wrap 12/11", 12, 11, false},
        {"diagonal 3", 5, 2, false},
        {"diagonal 5", 5, 0, false},
        {"itself", 5, 5, false},
        {"two apart", 5, 7, false},
        {"before the first", 0, -1, false},
        {"after the last", 15, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AreEdgeNeighbours(c.a, c.b), c.neighbours);
    }
}

TEST(AreEdgeNeighbours, AreExactlyTheTilesOneStepApartOnTheGrid) {
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            // Index / 4 is the row and index % 4 the column, so 3 and 4 are 1 + 3 = 4 steps apart
            // although their numbers differ by one.
            const int steps = std::abs(a / 4 - b / 4) + std::abs(a % 4 - b % 4);
            EXPECT_EQ(AreEdgeNeighbours(a, b), steps == 1) << a << " and " << b;
        }
    }
}
