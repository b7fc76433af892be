/*
 * Makes and shows the real game form for tests, and turns position indices into its tiles for
 * reading and clicking.
 */
#include "GameWindow.h"

#include <gtest/gtest.h>

#include "toolkit/TApplication.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;

GameWindow::GameWindow() {
    // The answer must be in place before the form is made, since the start-up message appears
    // during its creation.
    driver::AnswerNextMessage([](const driver::ShownMessage&) {});
    toolkit::TApplication::Current().CreateForm(form_);
    // CreateForm reports a refused form by leaving the pointer null, not by throwing.
    if (form_ == nullptr) throw std::runtime_error("the game window was refused");
    form_->Show();
    driver::ProcessEvents();
}

GameWindow::~GameWindow() {
    delete form_;
    driver::ProcessEvents();
}

toolkit::TMemo& GameWindow::Tile(int index) const {
    // With four columns, index 6 is column 3, row 2, both counted from 1.
    return *form_->Tiles()(index % MemoGrid::Columns + 1, index / MemoGrid::Columns + 1);
}

std::vector<toolkit::TWinControl*> GameWindow::AllTiles() const {
    std::vector<toolkit::TWinControl*> tiles;
    for (int index = 0; index < 16; ++index) tiles.push_back(&Tile(index));
    return tiles;
}

int GameWindow::FreeSquareIndex() const {
    for (int index = 0; index < 16; ++index) {
        // Compares the tiles themselves, not their text, so a blank label does not matter.
        if (&Tile(index) == form_->FreeSquareTile()) return index;
    }
    return -1;
}

std::array<std::string, 16> GameWindow::Labels() const {
    std::array<std::string, 16> labels;
    for (int index = 0; index < 16; ++index) labels[index] = Tile(index).Lines().Strings(0);
    return labels;
}

void GameWindow::ClickTiles(const std::vector<int>& indices) {
    for (int index : indices) driver::Click(Tile(index));
    driver::ProcessEvents();
}
