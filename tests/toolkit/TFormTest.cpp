/*
 * Builds forms from description text and checks the properties, events and layout that result, as
 * well as the refusals. Making a form does not yet apply its text: Load does that and then runs
 * the creation event, and Show is a separate step. Tests that need a live window let the driver
 * process events before they measure or type. The last test goes through the application, where a
 * refused description becomes a message and an exit status instead of an exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestForm.h"
#include "toolkit/FormDescriptionError.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/TMemo.h"
#include "toolkit/testing/TestDriver.h"

namespace driver = toolkit::testing;
using toolkit::FormDescriptionError;
using toolkit::TColor;

namespace {

std::string Described(const std::string& properties) {
    return "object TestForm1: TTestForm\n" + properties + "end\n";
}

}  // namespace

TEST(TForm, TakesItsPropertiesFromTheDescription) {
    TestForm form(nullptr, Described("  Left = 272\n"
                                     "  Top = 177\n"
                                     "  Width = 134\n"
                                     "  Height = 151\n"
                                     "  Caption = 'Game '#49'5'\n"
                                     "  Color = clBtnFace\n"
                                     "  Font.Charset = DEFAULT_CHARSET\n"
                                     "  Font.Color = clWindowText\n"
                                     "  Font.Height = -11\n"
                                     "  Font.Name = 'MS Sans Serif'\n"
                                     "  Font.Style = [fsBold]\n"
                                     "  OldCreateOrder = False\n"
                                     "  PixelsPerInch = 96\n"
                                     "  TextHeight = 13\n"));
    form.Load();
    EXPECT_EQ(form.Name(), "TestForm1");
    EXPECT_EQ(form.Left(), 272);
    EXPECT_EQ(form.Top(), 177);
    EXPECT_EQ(form.Width(), 134);
    EXPECT_EQ(form.Height(), 151);
    // Code 49 is the digit 1, so the three touching parts 'Game ', #49 and '5' make "Game 15".
    EXPECT_EQ(form.Caption(), "Game 15");
    EXPECT_EQ(form.Color(), TColor::clBtnFace);
    EXPECT_EQ(form.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(form.Font().Height(), -11);
    // A negative height is the character height in pixels: 11 * 72 / 96 = 8.25 points at 96 pixels
    // per inch, which gives size 8.
    EXPECT_EQ(form.Font().Size(), 8);
    EXPECT_EQ(form.Font().Style(), std::set<toolkit::TFontStyle>{toolkit::TFontStyle::fsBold});
    EXPECT_FALSE(form.OldCreateOrder());
    EXPECT_EQ(form.PixelsPerInch(), 96);
    EXPECT_EQ(form.TextHeight(), 13);
    // Loading alone must not put the form on the screen.
    EXPECT_FALSE(form.Visible());
}

TEST(TForm, BindsEventsByNameAndRunsOnCreateOnceAfterLoading) {
    TestForm form(nullptr, Described("  OnCreate = FormCreate\n  OnKeyPress = FormKeyPress\n"));
    // The constructor must not run the event, since the description has not been applied at that
    // point.
    EXPECT_TRUE(form.created.empty());
    form.Load();
    // One entry means the event ran once, and the entry is the form itself as the sender.
    EXPECT_EQ(form.created, std::vector<toolkit::TObject*>{&form});
    form.Show();
    driver::ProcessEvents();
    driver::TypeText(form, "a");
    driver::PressKey(form, driver::Key::Escape);
    // Escape reaches the key press event as the character with code 27, after the typed letter.
    EXPECT_EQ(form.keys, (std::vector<char32_t>{U'a', 27}));
    form.Close();
    EXPECT_FALSE(form.Visible());
}

TEST(TForm, RefusesADescriptionItCannotUse) {
    struct Case {
        const char* label;
        std::string description;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"unknown property", Described("  Left = 1\n  Colour = clBtnFace\n"), 3,
         "unknown property 'Colour'"},
        {"unknown nested property", Described("  Font.Weight = 5\n"), 2,
         "unknown property 'Font.Weight'"},
        {"unknown method", Described("  OnCreate = FormShow\n"), 2,
         "property 'OnCreate': unknown method 'FormShow'"},
        {"method of the wrong kind", Described("  OnKeyPress = FormCreate\n"), 2,
         "property 'OnKeyPress': method 'FormCreate' does not fit this event"},
        {"string for an integer", Described("  Left = '272'\n"), 2,
         "property 'Left': expected an integer"},
        {"integer for a string", Described("  Caption = 15\n"), 2,
         "property 'Caption': expected a string"},
        {"not a boolean", Described("  AutoSize = Yes\n"), 2,
         "property 'AutoSize': expected True or False"},
        {"unknown colour", Described("  Color = clPurple\n"), 2,
         "property 'Color': unknown colour 'clPurple'"},
        {"unknown font style", Described("  Font.Style = [fsShadow]\n"), 2,
         "property 'Font.Style': unknown font style 'fsShadow'"},
        {"other character set", Described("  Font.Charset = RUSSIAN_CHARSET\n"), 2,
         "property 'Font.Charset': expected DEFAULT_CHARSET"},
        {"old create order", Described("  OldCreateOrder = True\n"), 2,
         "property 'OldCreateOrder': only False is supported"},
        {"no pixels per inch", Described("  PixelsPerInch = 0\n"), 2,
         "property 'PixelsPerInch': expected a positive integer"},
        {"another class", "object TestForm1: TForm2\nend\n", 1,
         "the object is of class TForm2, expected TTestForm"},
        {"malformed", Described("  Left = \n"), 2, "expected a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The form is made outside the try block, because a bad text must be refused by Load and
        // not by the constructor.
        TestForm form(nullptr, c.description);
        try {
            form.Load();
            ADD_FAILURE() << "accepted";
        } catch (const FormDescriptionError& error) {
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Problem(), c.problem);
        }
        // A refused form must not have run its creation event or become visible.
        EXPECT_TRUE(form.created.empty());
        EXPECT_FALSE(form.Visible());
    }
}

TEST(TForm, AutoSizeMovesTheControlsToTheCornerAndFitsTheClientArea) {
    TestForm form(nullptr, Described("  Width = 300\n  Height = 200\n  AutoSize = True\n"));
    form.Load();
    // Three squares of 60 by 60 fill three quarters of a block that reaches from (11, 21) to (131,
    // 141). The block is 120 wide and 120 high, and moving it to the corner takes 11 from each
    // left and 21 from each top.
    for (const auto& [left, top] : {std::pair{11, 21}, {71, 21}, {11, 81}}) {
        auto* memo = new toolkit::TMemo(&form);
        memo->SetParent(&form);
        memo->SetBounds(left, top, 60, 60);
    }
    form.Show();
    driver::ProcessEvents();
    EXPECT_EQ(form.ClientWidth(), 120);
    EXPECT_EQ(form.ClientHeight(), 120);
    const std::pair<int, int> expected[] = {{0, 0}, {60, 0}, {0, 60}};
    for (int i = 0; i < 3; ++i) {
        // The controls are expected in the order in which they were given their parent, so index 1
        // is the one that stood at 71, 21.
        EXPECT_EQ(form.Controls(i)->Left(), expected[i].first);
        EXPECT_EQ(form.Controls(i)->Top(), expected[i].second);
    }
    // The native window is measured as well, so that the form's own figures are not the only
    // evidence.
    const driver::Bounds client = driver::NativeBounds(form);
    EXPECT_EQ(client.width, 120);
    EXPECT_EQ(client.height, 120);
}

TEST(TApplication, RefusesAFormWhoseDescriptionItCannotUseAndFailsToRun) {
    struct BrokenForm : TestForm {
        explicit BrokenForm(toolkit::TComponent* Owner)
            : TestForm(Owner, "object TestForm1: TTestForm\n  Visible = True\nend\n") {}
    };
    toolkit::TApplication& application = toolkit::TApplication::Current();
    BrokenForm* form = nullptr;
    // The refusal is written to standard error, so the capture must start before the form is
    // created.
    testing::internal::CaptureStderr();
    application.CreateForm(form);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(error,
              application.Title() + ": form description, line 2: unknown property 'Visible'\n");
    EXPECT_EQ(driver::VisibleWindowCount(), 0);
    // After a refused form Run has to return 1 instead of waiting for events, or this test would
    // never end.
    EXPECT_EQ(application.Run(), 1);
}
