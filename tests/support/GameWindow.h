#pragma once

#include <array>
#include <string>
#include <vector>

#include "TForm1.h"
#include "toolkit/TMemo.h"

// The game window as the program makes it, with its start-up message answered, shown on the
// screen. Tiles are addressed by position index, 0 to 15 in reading order.
class GameWindow {
  public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    TForm1& Form() const { return *form_; }
    toolkit::TMemo& Tile(int index) const;
    std::vector<toolkit::TWinControl*> AllTiles() const;
    int FreeSquareIndex() const;

    // The first line of each tile, in reading order.
    std::array<std::string, 16> Labels() const;

    void ClickTiles(const std::vector<int>& indices);

  private:
    TForm1* form_ = nullptr;
};
