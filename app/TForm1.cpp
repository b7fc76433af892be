/*
 * Runs the game window on top of the board rules. Creating the form shows the message, lays out
 * the tiles and names them, and each tile sends its clicks and keys to the form's own handlers.
 * Every click renames the tiles, so the names follow the text.
 */
#include "TForm1.h"

#include "Form1Description.h"
#include "StartupMessage.h"
#include "toolkit/ShowMessage.h"
#include "toolkit/TMemo.h"

namespace {

constexpr int TileSize = 30;
constexpr int TileFontSize = 12;
constexpr char32_t Escape = 27;

}  // namespace

TForm1::TForm1(toolkit::TComponent* Owner) : TForm(Owner, Form1Description) {}

toolkit::PublishedMethods TForm1::Published() {
    return {
        Publish("FormCreate", &TForm1::FormCreate),
        Publish("Memo1Click", &TForm1::Memo1Click),
        Publish("FormKeyPress", &TForm1::FormKeyPress),
    };
}

void TForm1::FormCreate(toolkit::TObject*) {
    toolkit::ShowMessage(StartupMessage());
    // NameTiles reads the tiles and FreeSquare, so the board must be set up first.
    SetUpBoard();
    NameTiles();
}

void TForm1::Memo1Click(toolkit::TObject* Sender) {
    ClickTile(Sender);
    NameTiles();
}

void TForm1::NameTiles() {
    for (int row = 1; row <= MemoGrid::Rows; ++row) {
        for (int column = 1; column <= MemoGrid::Columns; ++column) {
            toolkit::TMemo* tile = Memos(column, row);
            std::string label = tile->Lines().Strings(0);
            // Drops the padding, so " 7" becomes "7"; a blank label stays blank.
            label.erase(0, label.find_first_not_of(' '));
            const std::string what = tile == FreeSquare ? "free square" : label;
            tile->SetAccessibleName(what + ", row " + std::to_string(row) + ", column " +
                                    std::to_string(column));
        }
    }
}

void TForm1::FormKeyPress(toolkit::TObject*, char32_t& Key) {
    if (Key == Escape) Close();
    // The caller gets 0 back through the reference, whatever the key was.
    Key = 0;
}

toolkit::TMemo* TForm1::CreateTile(int column, int row) {
    auto* tile = new toolkit::TMemo(this);
    tile->SetParent(this);
    tile->SetFontSize(TileFontSize);
    // Column 4 starts at 3 * 30 + 1 = 91.
    tile->SetBounds((column - 1) * TileSize + 1, (row - 1) * TileSize + 1, TileSize, TileSize);
    // Only a move may change a tile's text: no typing, deleting, pasting, dropping or undoing.
    tile->SetReadOnly(true);
    tile->OnClick = toolkit::MakeEvent(this, &TForm1::Memo1Click);
    tile->OnKeyPress = toolkit::MakeEvent(this, &TForm1::FormKeyPress);
    return tile;
}
