/*
 * Drives the real form through simulated mouse, keyboard, clipboard and menu input, and checks
 * what the player would see. The first test creates the form by hand, because it must look at the
 * moment when the message is up; the others that need a window use GameWindow. Tests of input that
 * must do nothing take the labels once and compare them after every case on the same window, so a
 * change cannot go unnoticed. Tiles are given by index, 0 to 15 in reading order.
 */
#include <gtest/gtest.h>

#include "BeepCounter.h"
#include "GameWindow.h"
#include "StartupMessage.h"
#include "TForm1.h"
#include "toolkit/TApplication.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;

namespace {

// Makes texts comparable whichever of the two characters breaks their lines; the message itself
// uses a carriage return.
std::string WithLineFeeds(std::string text) {
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    return text;
}

}  // namespace

TEST(TForm1, ShowsTheStartUpMessageBeforeAnyTileAndBeforeTheWindow) {
    toolkit::TApplication& application = toolkit::TApplication::Current();
    TForm1* form = nullptr;
    bool shown = false;
    // The answer must be set up before CreateForm, because FormCreate shows the message while the
    // form is being created.
    driver::AnswerNextMessage([&](const driver::ShownMessage& message) {
        shown = true;
        // The form pointer must already be set while its creation is still running. A failed
        // ASSERT leaves only this lambda, and the test goes on after CreateForm.
        ASSERT_NE(form, nullptr);
        // No components yet means that SetUpBoard has not run: the message comes before the tiles.
        EXPECT_EQ(form->ComponentCount(), 0);
        EXPECT_FALSE(form->Visible());
        EXPECT_EQ(message.otherVisibleWindows, 0);
        EXPECT_EQ(WithLineFeeds(message.text), WithLineFeeds(StartupMessage()));
        EXPECT_EQ(message.caption, application.Title());
        EXPECT_EQ(message.buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(message.hasIcon);
        EXPECT_TRUE(message.modal);
        EXPECT_LE(message.textWidth, message.screenWidth / 2);
        EXPECT_LE(message.width, message.screenWidth / 2 + 40);
        // Compares the middle of the message with the middle of the screen; the halves are
        // whole-number divisions, so odd sizes lose a fraction.
        EXPECT_NEAR(message.left + message.width / 2, message.screenWidth / 2, 2);
        EXPECT_NEAR(message.top + message.height / 2, message.screenHeight / 2, 2);
    });
    application.CreateForm(form);
    // Without this check the test would pass even if no message came, since the lambda's checks
    // would not run.
    EXPECT_TRUE(shown);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ComponentCount(), 16);
    // No GameWindow owns this form, so the test deletes it.
    delete form;
}

TEST(TForm1, TheApplicationIsTitledAfterItsExecutable) {
    EXPECT_EQ(toolkit::TApplication::Current().Title(), "app_tests");
}

TEST(TForm1, IsTheGameWindowOfTheDescriptionFittedToSixteenTiles) {
    GameWindow window;
    TForm1& form = window.Form();
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Game 15");
    EXPECT_EQ(form.Left(), 272);
    EXPECT_EQ(form.Top(), 177);
    EXPECT_TRUE(form.AutoSize());
    // Four tiles of 30 pixels make 120 each way.
    EXPECT_EQ(form.ClientWidth(), 120);
    EXPECT_EQ(form.ClientHeight(), 120);
    EXPECT_EQ(form.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(form.Font().Height(), -11);
    EXPECT_TRUE(form.Visible());
    // Asks for the bounds of the window on the screen side too, not only for the sizes that the
    // form reports.
    const driver::Bounds client = driver::NativeBounds(form);
    EXPECT_EQ(client.width, 120);
    EXPECT_EQ(client.height, 120);
    ASSERT_EQ(form.ControlCount(), 16);
    for (int index = 0; index < 16; ++index) {
        SCOPED_TRACE(index);
        toolkit::TMemo& tile = window.Tile(index);
        const driver::Bounds bounds = driver::NativeBounds(tile);
        // Index 6 is in the second row, third column: left 6 % 4 * 30 = 60, top 6 / 4 * 30 = 30.
        // CreateTile places the first tile at 1, but in the fitted window it is expected at 0.
        EXPECT_EQ(bounds.left, index % 4 * 30);
        EXPECT_EQ(bounds.top, index / 4 * 30);
        EXPECT_EQ(bounds.width, 30);
        EXPECT_EQ(bounds.height, 30);
        EXPECT_EQ(tile.Font().Size(), 12);
        EXPECT_EQ(tile.Font().Name(), "MS Sans Serif");
        EXPECT_EQ(tile.Owner(), &form);
        EXPECT_EQ(tile.Parent(), &form);
    }
}

// Each case runs in a process of its own, since ending the program cannot be undone.
TEST(TForm1, EscapeOrTheCloseControlEndsTheProgram) {
    struct Case {
        const char* label;
        std::function<void(GameWindow&)> close;
    };
    const Case cases[] = {
        {"Escape on a numbered tile",
         [](GameWindow& w) { driver::PressKey(w.Tile(0), driver::Key::Escape); }},
        {"Escape on the free square",
         [](GameWindow& w) { driver::PressKey(w.Tile(15), driver::Key::Escape); }},
        {"Escape on the window",
         [](GameWindow& w) { driver::PressKey(w.Form(), driver::Key::Escape); }},
        {"the close control", [](GameWindow& w) { driver::RequestClose(w.Form()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The statement runs in a child process, which builds its own window and tells its verdict
        // by the exit code. It is 0 only if the application was running before, has ended after,
        // the window is hidden and no label changed.
        EXPECT_EXIT(
            {
                GameWindow window;
                const auto labels = window.Labels();
                const bool runningBefore = !toolkit::TApplication::Current().Terminated();
                c.close(window);
                driver::ProcessEvents();
                const bool ended = runningBefore && toolkit::TApplication::Current().Terminated() &&
                                   !window.Form().Visible() && window.Labels() == labels;
                std::exit(ended ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(TForm1, TypedCharactersChangeNothing) {
    struct Case {
        const char* label;
        std::function<void(toolkit::TWinControl&)> type;
    };
    const Case cases[] = {
        {"digits", [](toolkit::TWinControl& t) { driver::TypeText(t, "1234567890"); }},
        {"letters", [](toolkit::TWinControl& t) { driver::TypeText(t, "abcXYZ"); }},
        {"Cyrillic", [](toolkit::TWinControl& t) { driver::TypeText(t, "\xD0\xB6\xD1\x8A"); }},
        {"space", [](toolkit::TWinControl& t) { driver::PressKey(t, driver::Key::Space); }},
        {"return", [](toolkit::TWinControl& t) { driver::PressKey(t, driver::Key::Return); }},
        {"backspace", [](toolkit::TWinControl& t) { driver::PressKey(t, driver::Key::Backspace); }},
        {"delete", [](toolkit::TWinControl& t) { driver::PressKey(t, driver::Key::Delete); }},
    };
    GameWindow window;
    BeepCounter beeps;
    const auto labels = window.Labels();
    for (const Case& c : cases) {
        // The first tile, one from the middle of the board and the free square, where a typed
        // character would fill the blank.
        for (int index : {0, 9, 15}) {
            SCOPED_TRACE(std::string(c.label) + " on tile " + std::to_string(index));
            c.type(window.Tile(index));
            driver::ProcessEvents();
            EXPECT_EQ(window.Labels(), labels);
            EXPECT_EQ(window.FreeSquareIndex(), 15);
        }
        SCOPED_TRACE(std::string(c.label) + " on the window");
        // Keys sent to the form itself reach the same FormKeyPress as those on a tile.
        c.type(window.Form());
        EXPECT_EQ(window.Labels(), labels);
    }
    EXPECT_TRUE(window.Form().Visible());
    // Only a refused click beeps; an ignored key must stay silent.
    EXPECT_EQ(beeps.Count(), 0);
}

TEST(TForm1, NoEditingPathChangesTheBoard) {
    struct Case {
        const char* label;
        std::function<void(toolkit::TWinControl&)> edit;
    };
    using Command = driver::EditCommand;
    const Case cases[] = {
        {"select all and cut",
         [](toolkit::TWinControl& t) {
             // Selecting first gives the cut the whole label to take; without a selection it would
             // have nothing to remove.
             driver::SendEditCommand(t, Command::SelectAll);
             driver::SendEditCommand(t, Command::Cut);
         }},
        {"select all and delete",
         [](toolkit::TWinControl& t) {
             driver::SendEditCommand(t, Command::SelectAll);
             driver::PressKey(t, driver::Key::Delete);
         }},
        {"delete to the end of the line",
         [](toolkit::TWinControl& t) { driver::SendEditCommand(t, Command::DeleteLine); }},
        {"paste",
         [](toolkit::TWinControl& t) {
             // No tile shows "99", so any text that got in would change the labels.
             driver::SetClipboardText("99");
             driver::SendEditCommand(t, Command::Paste);
         }},
        {"undo and redo",
         [](toolkit::TWinControl& t) {
             driver::SendEditCommand(t, Command::Undo);
             driver::SendEditCommand(t, Command::Redo);
         }},
        {"middle-click paste of the selection",
         [](toolkit::TWinControl& t) {
             driver::SetSelectionText("99");
             // Tile 15 is next to the free square here, so a middle click taken for a plain click
             // would move its number and fail the test.
             driver::Click(t, driver::MouseButton::Middle);
         }},
        {"drop", [](toolkit::TWinControl& t) { driver::DropText(t, "99"); }},
        {"context menu",
         [](toolkit::TWinControl& t) {
             driver::SetClipboardText("99");
             driver::TriggerContextMenu(t);
         }},
    };
    GameWindow window;
    // Tile 14 is left of the free square, so "15" moves to index 15 and index 14 becomes free.
    window.ClickTiles({14});  // the board as it is in play, not only at the start
    const auto labels = window.Labels();
    for (const Case& c : cases) {
        // A tile that never moved, the free square and the tile that has just received a number.
        for (int index : {0, 14, 15}) {
            SCOPED_TRACE(std::string(c.label) + " on tile " + std::to_string(index));
            // Gives the tile the focus first, as it would have when a player edits it.
            window.Tile(index).SetFocus();
            c.edit(window.Tile(index));
            driver::ProcessEvents();
            EXPECT_EQ(window.Labels(), labels);
            EXPECT_EQ(window.FreeSquareIndex(), 14);
        }
    }
}

TEST(TForm1, TheTabKeyVisitsTheTilesInReadingOrder) {
    GameWindow window;
    const auto tiles = window.AllTiles();
    // The loops read the focused tile before each key, so one must have the focus from the start.
    window.Tile(0).SetFocus();
    driver::ProcessEvents();
    for (int index = 1; index < 16; ++index) {
        driver::PressKey(*driver::FocusedControlAmong(tiles), driver::Key::Tab);
        EXPECT_EQ(driver::FocusedControlAmong(tiles), &window.Tile(index));
    }
    // The first loop ends on tile 15, so the first step back leads to 14.
    for (int index = 14; index >= 0; --index) {
        driver::PressKey(*driver::FocusedControlAmong(tiles), driver::Key::Backtab);
        EXPECT_EQ(driver::FocusedControlAmong(tiles), &window.Tile(index));
    }
}

TEST(TForm1, NamesEachTileForScreenReadersByItsNumberOrAsTheFreeSquare) {
    GameWindow window;
    struct Case {
        int index;
        const char* before;
        const char* after;  // "12" has moved down
    };
    // Tile 0 also shows that the padding of " 1" is left out of the name. Tiles 11 and 15 are the
    // two that the move changes.
    const Case cases[] = {
        {0, "1, row 1, column 1", "1, row 1, column 1"},
        {11, "12, row 3, column 4", "free square, row 3, column 4"},
        {15, "free square, row 4, column 4", "12, row 4, column 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(window.Tile(c.index).AccessibleName(), c.before);
    // Index 11 is right above the free square at 15, so the click moves "12" down. The names must
    // follow without any further call.
    window.ClickTiles({11});
    for (const Case& c : cases) EXPECT_EQ(window.Tile(c.index).AccessibleName(), c.after);
}
