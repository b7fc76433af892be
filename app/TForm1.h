#pragma once

#include "GameBoard.h"
#include "toolkit/TForm.h"

namespace toolkit {
class TMemo;
}

// The game window: a four-by-four board of tiles that fits itself to them.
class TForm1 : public toolkit::TForm, public GameBoard {
  public:
    explicit TForm1(toolkit::TComponent* Owner);

    void FormCreate(toolkit::TObject* Sender);
    void Memo1Click(toolkit::TObject* Sender);
    void FormKeyPress(toolkit::TObject* Sender, char32_t& Key);

  private:
    // Names each tile for screen readers: its number, or the free square, and its place.
    void NameTiles();

protected:
    const char* ClassName() const override { return "TForm1"; }
    toolkit::PublishedMethods Published() override;
    toolkit::TMemo* CreateTile(int column, int row) override;
};
