/*
 * Plays a long run of random input on a real game window and on a simple reference board side by
 * side. Each event goes to the window, and left clicks go to the reference too, since nothing else
 * may change the board. After each event the pending window events are processed and the two
 * boards are compared. The run stops at the first difference and reports the event that led to it.
 * All random choices come from one generator, whose seed is printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

#include "BeepCounter.h"
#include "GameWindow.h"
#include "ReferenceBoard.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;

namespace {

// An unset or empty variable gives the fallback; text that does not start with a number gives 0,
// as strtoul does.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

// Encodes one character in one to four bytes: the first byte tells the length and each later one
// carries six bits. U+0436 gives 0x436 >> 6 = 0x10 and a rest of 0x36, so the bytes D0 B6.
// Surrogates are not checked for, so the caller must not pass them.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Plays random events of every kind a player can make, except Escape, and checks the board
// against the reference after each one.
class Storm {
  public:
    explicit Storm(unsigned long seed) : random_(static_cast<std::mt19937::result_type>(seed)) {}

    // Returns an empty string when all events pass, else a report on the first that failed. Events
    // are counted from 0.
    std::string Play(unsigned long events) {
        for (unsigned long n = 0; n < events; ++n) {
            const std::string event = PlayOne();
            // The effects of the event must have arrived before the boards are compared.
            driver::ProcessEvents();
            if (const std::string problem = Problem(); !problem.empty()) {
                std::ostringstream report;
                report << "after event " << n << " (" << event << "): " << problem;
                return report.str();
            }
        }
        return {};
    }

  private:
    // A number from 0 to n - 1; n must be above 0, since it is the divisor.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // Picks the form one time in four. Otherwise keys go to the tile that has the focus, as a
    // player's would, or to a random tile when none has it.
    toolkit::TWinControl& KeyTarget() {
        const auto tiles = window_.AllTiles();
        if (Below(4) == 0) return window_.Form();
        if (toolkit::TWinControl* focused = driver::FocusedControlAmong(tiles)) return *focused;
        return window_.Tile(Below(16));
    }

    // Picks evenly among four groups, so that control characters and the one-, two-, three- and
    // four-byte forms of Utf8 all turn up.
    char32_t RandomCharacter() {
        switch (Below(4)) {
            case 0: {
                const char32_t control = static_cast<char32_t>(1 + Below(31));
                // FormKeyPress closes the window on 27, which would end the run, so 127 takes its
                // place.
                return control == 27 ? 127 : control;  // never Escape
            }
            case 1:
                // Printable ASCII, from 0x20 to 0x7E.
                return static_cast<char32_t>(0x20 + Below(0x5F));
            case 2:
                return static_cast<char32_t>(0xA0 + Below(0xD000));  // below the surrogates
            default:
                return static_cast<char32_t>(0x1F300 + Below(0x300));
        }
    }

    // Plays one event and returns its description for the report. A case that can move a tile or
    // beep must tell the reference as well, or Problem reports a difference.
    std::string PlayOne() {
        const int tile = Below(16);
        // Three of the twelve numbers are plain clicks, which keeps the board moving between the
        // other events.
        switch (Below(12)) {
            case 0:
            case 1:
            case 2:
                reference_.Click(tile);
                driver::Click(window_.Tile(tile));
                return "click on " + std::to_string(tile);
            case 3:
                // A double click counts as two clicks. If the first moves the tile's number, the
                // second lands on the square just freed and is refused with a beep.
                reference_.Click(tile);
                reference_.Click(tile);
                driver::DoubleClick(window_.Tile(tile));
                return "double click on " + std::to_string(tile);
            case 4:
                // The window is covered by its tiles; its middle pixel, (59, 59), is the corner
                // of the tile at index 5.
                reference_.Click(5);
                driver::Click(window_.Form());
                return "click on the window";
            case 5:
                if (Below(2)) {
                    driver::Click(window_.Tile(tile), driver::MouseButton::Middle);
                    return "middle click on " + std::to_string(tile);
                }
                // The right button opens the tile's menu, which takes the next click to close;
                // the player closes it instead.
                driver::Click(window_.Tile(tile), driver::MouseButton::Right);
                driver::ProcessEvents();
                driver::CloseMenus();
                return "right click on " + std::to_string(tile);
            case 6: {
                const char32_t c = RandomCharacter();
                driver::TypeText(KeyTarget(), Utf8(c));
                return "typed U+" + std::to_string(static_cast<unsigned long>(c));
            }
            case 7: {
                const driver::Key keys[] = {driver::Key::Return, driver::Key::Backspace,
                                            driver::Key::Delete, driver::Key::Space};
                driver::PressKey(KeyTarget(), keys[Below(4)]);
                return "special key";
            }
            case 8: {
                // The command is drawn by its number, 0 to 6, and the report gives that number.
                const auto command = static_cast<driver::EditCommand>(Below(7));
                driver::SendEditCommand(KeyTarget(), command);
                return "edit command " + std::to_string(static_cast<int>(command));
            }
            case 9:
                // A pasted label would appear twice on the board and "99" belongs to no tile, so
                // Problem would notice either one.
                driver::SetClipboardText(window_.Labels()[static_cast<std::size_t>(Below(16))]);
                driver::SetSelectionText("99");
                if (Below(2)) {
                    driver::SendEditCommand(KeyTarget(), driver::EditCommand::Paste);
                } else {
                    driver::Click(window_.Tile(tile), driver::MouseButton::Middle);
                }
                return "paste";
            case 10:
                if (Below(8) == 0) {
                    driver::TriggerContextMenu(window_.Tile(tile));
                    return "context menu on " + std::to_string(tile);
                }
                driver::DropText(window_.Tile(tile), "7");
                return "drop on " + std::to_string(tile);
            default:
                driver::PressKey(KeyTarget(), Below(2) ? driver::Key::Tab : driver::Key::Backtab);
                return "focus change";
        }
    }

    // Goes from the broadest rule to the narrowest, so that the message names the most basic one
    // that broke. An empty string means that all is well.
    std::string Problem() const {
        const auto labels = window_.Labels();
        // Sorting both sides leaves out the places: this checks only that no label was lost,
        // doubled or altered.
        auto sorted = labels;
        std::sort(sorted.begin(), sorted.end());
        auto expected = ReferenceBoard::InOrder();
        std::sort(expected.begin(), expected.end());
        if (sorted != expected) return "the labels are no longer 1 to 15 and one blank";
        const int free = window_.FreeSquareIndex();
        // The test for a negative index must come first, as the index is then used on the labels.
        if (free < 0 || !labels[static_cast<std::size_t>(free)].empty()) {
            return "the free square is not a blank tile";
        }
        if (labels != reference_.labels) return "the board differs from the reference";
        // Both counts run from the start of the storm, so a beep too many or too few shows at the
        // event that caused it.
        if (beeps_.Count() != reference_.refused) return "the beeps differ from the refused clicks";
        if (!window_.Form().Visible()) return "the window closed";
        // This call closes an open menu as well as telling that there was one.
        if (driver::CloseMenus()) return "a menu was left open";
        return {};
    }

    GameWindow window_;
    BeepCounter beeps_;
    ReferenceBoard reference_;
    std::mt19937 random_;
};

}  // namespace

TEST(EventStorm, TheBoardFollowsTheRuleWhateverThePlayerDoes) {
    // A seed from the environment repeats an earlier run; without one, each run draws its own.
    const unsigned long seed = EnvironmentNumber("GAME15_STORM_SEED", std::random_device{}());
    const unsigned long events = EnvironmentNumber("GAME15_STORM_EVENTS", 100000);
    std::cout << "playing " << events << " events from seed " << seed
              << " (GAME15_STORM_SEED=" << seed << " plays them again)\n";
    const std::string problem = Storm(seed).Play(events);
    EXPECT_TRUE(problem.empty()) << "seed " << seed << ", " << problem;
}
