/*
 * Checks a memo's tab order, text lines, clicks, key presses, read-only state and ownership
 * through the public interface. The fixture gives each test a form of its own, which is loaded but
 * hidden. Tests that send input place their memos, show the form and then act through the driver,
 * processing events where a result may still be queued. Table-driven tests run their cases in one
 * form, so each case first puts back the state that the one before it changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestForm.h"
#include "toolkit/TApplication.h"
#include "toolkit/TMemo.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;
using toolkit::TMemo;

namespace {

class TMemoTest : public testing::Test {
  protected:
    // Load() is a separate call because the description is read only once the derived form is
    // fully constructed. The bounds are set after it, so they replace any that the description
    // gives. A width of 200 holds four memos of 40 side by side.
    TMemoTest() : form_(std::make_unique<TestForm>(nullptr)) {
        form_->Load();
        form_->SetBounds(100, 100, 200, 100);
    }

    // The form owns the memo and frees it, so the reference is valid until the form goes or the
    // test deletes the memo. Memos added with the same left overlap, which matters only to tests
    // that use the mouse.
    TMemo& AddMemo(int left = 0) {
        auto* memo = new TMemo(form_.get());
        memo->SetParent(form_.get());
        memo->SetBounds(left, 0, 40, 30);
        return *memo;
    }

    // Events are processed here so that the window has been shown before a test sends it input.
    void ShowForm() {
        form_->Show();
        driver::ProcessEvents();
    }

    std::unique_ptr<TestForm> form_;
};

}  // namespace

TEST_F(TMemoTest, PlacingAMemoAppendsItToTheTabOrderList) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(AddMemo().TabOrder(), k);
    // This memo has neither owner nor parent, so it is in no list and can live as a temporary.
    EXPECT_EQ(TMemo(nullptr).TabOrder(), -1);
}

TEST_F(TMemoTest, SettingTabOrderMovesTheMemoClampedToTheList) {
    struct Case {
        const char* label;
        int requested;
        std::vector<int> order;  // the memos by creation rank, in tab order afterwards
    };
    // The requested place counts in the list without the moved memo: taking 3 out leaves 0, 1, 2,
    // and inserting it at 2 gives 0, 1, 3, 2. With four memos the last place is 3, so 4 and 1000
    // both end there, and -1 becomes 0.
    const Case cases[] = {
        {"to the front", 0, {3, 0, 1, 2}},        {"into the middle", 2, {0, 1, 3, 2}},
        {"to its own place", 3, {0, 1, 2, 3}},    {"past the end", 4, {0, 1, 2, 3}},
        {"far past the end", 1000, {0, 1, 2, 3}}, {"below the start", -1, {3, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<TMemo*> memos;
        for (int k = 0; k < 4; ++k) memos.push_back(&AddMemo());
        memos[3]->SetTabOrder(c.requested);
        for (int place = 0; place < 4; ++place) {
            EXPECT_EQ(form_->Controls(place), memos[c.order[place]]);
            EXPECT_EQ(memos[c.order[place]]->TabOrder(), place);
        }
        // The next case expects its own four memos at places 0 to 3, so these must leave the
        // form's list first.
        for (TMemo* memo : memos) delete memo;
    }
}

TEST_F(TMemoTest, TheTabKeyMovesFocusInTabOrder) {
    std::vector<TMemo*> memos;
    for (int k = 0; k < 4; ++k) memos.push_back(&AddMemo(k * 40));
    memos[3]->SetTabOrder(0);  // tab order now: 3, 0, 1, 2
    ShowForm();
    // A vector of TMemo pointers does not convert to the vector of base pointers that the driver
    // takes, hence the copy.
    const std::vector<toolkit::TWinControl*> all(memos.begin(), memos.end());
    memos[3]->SetFocus();
    driver::ProcessEvents();
    // Focus starts on memo 3, the first in tab order, so three Tabs visit 0, 1 and 2. Each key
    // goes to the memo that has focus at that moment.
    for (int expected : {0, 1, 2}) {
        driver::PressKey(*driver::FocusedControlAmong(all), driver::Key::Tab);
        EXPECT_EQ(driver::FocusedControlAmong(all), memos[expected]);
    }
    driver::PressKey(*driver::FocusedControlAmong(all), driver::Key::Backtab);
    EXPECT_EQ(driver::FocusedControlAmong(all), memos[1]);
}

TEST_F(TMemoTest, LinesReadAndWriteTheText) {
    struct Case {
        const char* label;
        std::string text;
        int count;
        std::string first;
        std::string afterSettingFirst;  // to "X"
    };
    // A final line break ends a line and does not start another, so "12\n" counts one line, and
    // rewriting that line drops the break. In the empty text index 0 equals Count(), so setting it
    // appends.
    const Case cases[] = {
        {"empty", "", 0, "", "X"},
        {"one line", " 7", 1, " 7", "X"},
        {"two lines", " 7\nmore", 2, " 7", "X\nmore"},
        {"blank first line", "\nmore", 2, "", "X\nmore"},
        {"final line break", "12\n", 1, "12", "X"},
    };
    TMemo& memo = AddMemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        memo.Lines().SetText(c.text);
        EXPECT_EQ(memo.Lines().Count(), c.count);
        EXPECT_EQ(memo.Lines().Strings(0), c.first);
        EXPECT_EQ(memo.Lines().Strings(5), "");
        memo.Lines().SetStrings(0, "X");
        EXPECT_EQ(memo.Lines().Text(), c.afterSettingFirst);
    }
    // The last case leaves the single line "X", so index 1 would still append, while 3 is out of
    // range.
    EXPECT_THROW(memo.Lines().SetStrings(3, "X"), std::out_of_range);
}

TEST_F(TMemoTest, ClicksAreLeftButtonPressesReleasedOnTheMemo) {
    struct Case {
        const char* label;
        std::function<void(TMemo& memo, TMemo& other)> act;
        int clicks;
        int otherClicks;
    };
    // The memo is 40 by 30, so its last pixel is 39, 29 counting from 0. A double click is two
    // presses and releases and therefore fires twice.
    const Case cases[] = {
        {"left click", [](TMemo& m, TMemo&) { driver::Click(m); }, 1, 0},
        {"double click", [](TMemo& m, TMemo&) { driver::DoubleClick(m); }, 2, 0},
        {"on the frame", [](TMemo& m, TMemo&) { driver::ClickAt(m, 0, 0); }, 1, 0},
        {"on the last pixel", [](TMemo& m, TMemo&) { driver::ClickAt(m, 39, 29); }, 1, 0},
        {"right click", [](TMemo& m, TMemo&) { driver::Click(m, driver::MouseButton::Right); }, 0,
         0},
        {"middle click", [](TMemo& m, TMemo&) { driver::Click(m, driver::MouseButton::Middle); }, 0,
         0},
        {"released elsewhere", [](TMemo& m, TMemo& o) { driver::PressAndReleaseOver(m, o); }, 0, 0},
    };
    TMemo& memo = AddMemo(0);
    // Starting at 60, it leaves a gap after the first memo, which ends at 40.
    TMemo& other = AddMemo(60);
    std::vector<toolkit::TObject*> senders;
    int otherClicks = 0;
    memo.OnClick = [&](toolkit::TObject* Sender) { senders.push_back(Sender); };
    other.OnClick = [&](toolkit::TObject*) { ++otherClicks; };
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        senders.clear();
        otherClicks = 0;
        c.act(memo, other);
        driver::ProcessEvents();
        EXPECT_EQ(static_cast<int>(senders.size()), c.clicks);
        for (toolkit::TObject* sender : senders) EXPECT_EQ(sender, &memo);
        EXPECT_EQ(otherClicks, c.otherClicks);
    }
}

TEST_F(TMemoTest, KeyPressSeesEachTypedCharacterBeforeTheMemoActsOnIt) {
    struct Case {
        const char* label;
        std::function<void(char32_t&)> handler;
        std::string typed;
        std::u32string seen;
        std::string text;
    };
    // What is seen stays "ab" even when the handler changes or discards the key. The non-ASCII
    // case types five UTF-8 bytes that must arrive as two characters.
    const Case cases[] = {
        {"kept", [](char32_t&) {}, "ab", U"ab", "ab"},
        {"discarded", [](char32_t& k) { k = 0; }, "ab", U"ab", ""},
        {"changed", [](char32_t& k) { k = k == U'a' ? U'z' : k; }, "ab", U"ab", "zb"},
        {"non-ASCII", [](char32_t&) {}, "\xD0\xB6\xE2\x82\xAC", U"\u0436\u20AC",
         "\xD0\xB6\xE2\x82\xAC"},
    };
    TMemo& memo = AddMemo();
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        memo.Lines().SetText("");
        std::u32string seen;
        memo.OnKeyPress = [&](toolkit::TObject* Sender, char32_t& Key) {
            EXPECT_EQ(Sender, &memo);
            // Recorded before the case's handler runs, since that may overwrite Key.
            seen += Key;
            c.handler(Key);
        };
        driver::TypeText(memo, c.typed);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(memo.Lines().Text(), c.text);
    }
}

// Each path is shown to edit a memo that is not read-only, so that it is known to be real, and
// then to leave a read-only memo as it was.
TEST_F(TMemoTest, AReadOnlyMemoKeepsItsTextAgainstEveryEditingPath) {
    struct Case {
        const char* label;
        // Edits the memo; false where the platform has no such path.
        std::function<bool(TMemo&)> edit;
    };
    // Adapts an edit that returns nothing to the table's signature, for paths that exist on every
    // platform.
    const auto always = [](auto edit) {
        return [edit](TMemo& m) {
            edit(m);
            return true;
        };
    };
    const Case cases[] = {
        {"typing", always([](TMemo& m) { driver::TypeText(m, "9"); })},
        {"backspace", always([](TMemo& m) {
             // With everything selected, the key removes text wherever the caret stands.
             driver::SendEditCommand(m, driver::EditCommand::SelectAll);
             driver::PressKey(m, driver::Key::Backspace);
         })},
        {"delete", always([](TMemo& m) {
             driver::SendEditCommand(m, driver::EditCommand::SelectAll);
             driver::PressKey(m, driver::Key::Delete);
         })},
        {"cut", always([](TMemo& m) {
             driver::SendEditCommand(m, driver::EditCommand::SelectAll);
             driver::SendEditCommand(m, driver::EditCommand::Cut);
         })},
        {"paste", always([](TMemo& m) {
             driver::SetClipboardText("99");
             driver::SendEditCommand(m, driver::EditCommand::Paste);
         })},
        {"drop", [](TMemo& m) { return driver::DropText(m, "99"); }},
        {"context menu", always([](TMemo& m) {
             // Gives a paste entry in the menu something to insert.
             driver::SetClipboardText("99");
             driver::TriggerContextMenu(m);
         })},
    };
    TMemo& memo = AddMemo();
    ShowForm();
    for (bool readOnly : {false, true}) {
        memo.SetReadOnly(readOnly);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (readOnly ? ", read-only" : ", editable"));
            // The program may set the text even of a read-only memo, so every case starts from
            // "12".
            memo.Lines().SetText("12");
            memo.SetFocus();
            driver::ProcessEvents();
            const bool platformHasPath = c.edit(memo);
            driver::ProcessEvents();
            if (readOnly) {
                EXPECT_EQ(memo.Lines().Text(), "12");
            } else if (platformHasPath) {
                EXPECT_NE(memo.Lines().Text(), "12");
            }
        }
    }
}

TEST_F(TMemoTest, TheOwnerFreesItsMemos) {
    // Static because a local struct cannot use the automatic variables of its function.
    static int alive = 0;
    struct CountedMemo : TMemo {
        explicit CountedMemo(toolkit::TComponent* Owner) : TMemo(Owner) { ++alive; }
        ~CountedMemo() override { --alive; }
    };
    for (int k = 0; k < 3; ++k) (new CountedMemo(form_.get()))->SetParent(form_.get());
    ASSERT_EQ(alive, 3);
    EXPECT_EQ(form_->ComponentCount(), 3);
    // Destroys the form during the test, so that the count can be checked before the fixture goes.
    form_.reset();
    EXPECT_EQ(alive, 0);
}
