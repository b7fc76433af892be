#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

// The board as the rule says it should be, written apart from the program's code: a tile moves
// when it is one step up, down, left or right of the free square.
struct ReferenceBoard {
    using Labels = std::array<std::string, 16>;

    static Labels InOrder() {
        return {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8",
                " 9", "10", "11", "12", "13", "14", "15", ""};
    }

    Labels labels = InOrder();
    int free = 15;
    int refused = 0;

    bool Movable(int index) const {
        return std::abs(index / 4 - free / 4) + std::abs(index % 4 - free % 4) == 1;
    }

    bool Click(int index) {
        if (!Movable(index)) {
            ++refused;
            return false;
        }
        std::swap(labels[index], labels[free]);
        free = index;
        return true;
    }
};
