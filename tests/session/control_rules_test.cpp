// The rules of what the window's controls show, without a window.

#include "session/control_rules.h"

#include "session/session.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

// Fixed point alone counts decimals. The list includes -1, so a mode that matches no display form
// must still get a caption.
TEST(DigitsCaption, DecimalsOnlyInFixedPoint) {
    EXPECT_EQ(DigitsCaption(DisplayFixedPoint), TextId::DecimalDigits);
    for (const int mode : {-1, DisplayAutomatic, DisplayExponent, DisplayFraction}) {
        EXPECT_EQ(DigitsCaption(mode), TextId::ExponentDigits) << "mode " << mode;
    }
}

TEST(SeparatorItems, CommaIsTheSecondItemAndEveryOtherCharacterTheFirst) {
    EXPECT_EQ(SeparatorItem(','), 1);
    EXPECT_EQ(SeparatorItem('.'), 0);
    // A settings file may choose any character; the group then shows Dot.
    EXPECT_EQ(SeparatorItem(';'), 0);
    EXPECT_EQ(SeparatorOfItem(1), ',');
    EXPECT_EQ(SeparatorOfItem(0), '.');
    // No item selected is the point.
    EXPECT_EQ(SeparatorOfItem(-1), '.');
    // The way there and back holds for these two characters only: ';' maps to item 0, which reads
    // back as '.'.
    for (const char separator : {'.', ','}) {
        EXPECT_EQ(SeparatorOfItem(SeparatorItem(separator)), separator);
    }
}

TEST(HintsInForce, OnlyWithTheSwitchOnAndTheToolBarShown) {
    EXPECT_TRUE(HintsInForce(true, true));
    EXPECT_FALSE(HintsInForce(true, false));
    EXPECT_FALSE(HintsInForce(false, true));
    EXPECT_FALSE(HintsInForce(false, false));
}

// The switch and the tool bar are separate states, and hints need both. Hiding the bar leaves
// ShowHint() true, so the hints return with the bar and the user need not switch them on again.
TEST(HintsInForce, TheSessionKeepsTheSwitchWhileTheToolBarIsHidden) {
    Session session({'.', ','});
    session.StartUp(Settings{});
    EXPECT_TRUE(session.HintsInForce());
    session.SetToolBarShown(false);
    EXPECT_TRUE(session.ShowHint());
    EXPECT_FALSE(session.HintsInForce());
    session.SetToolBarShown(true);
    EXPECT_TRUE(session.HintsInForce());
    // The tool bar is shown at this point, so only the switch can have turned the hints off.
    session.ToggleHints();
    EXPECT_FALSE(session.HintsInForce());
}

// One file name, with or without a folder, the modified mark, and the whole title expected.
struct TitleCase {
    const char* name;
    const char* file;
    bool modified;
    const char* title;
};

class WindowTitleTest : public testing::TestWithParam<TitleCase> {};

// The asterisk stands before everything else, the folder is dropped, and without a file the " - "
// goes too: "/home/user/mine.dat" modified gives "*mine.dat - " and the program's name.
TEST_P(WindowTitleTest, NamesTheFileBeforeTheProgram) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(
        WindowTitle(QString::fromUtf8(c.file), c.modified, QStringLiteral("Gauss-Jordan matrix elimination"))
            .toStdString(),
        c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, WindowTitleTest,
    testing::Values(
        TitleCase{"NoFile", "", false, "Gauss-Jordan matrix elimination"},
        TitleCase{"NoFileModified", "", true, "*Gauss-Jordan matrix elimination"},
        TitleCase{"FileWithoutItsFolder", "/home/user/work/mine.dat", false,
                  "mine.dat - Gauss-Jordan matrix elimination"},
        TitleCase{"FileModified", "/home/user/mine.dat", true, "*mine.dat - Gauss-Jordan matrix elimination"},
        TitleCase{"RelativeName", "three.dat", false, "three.dat - Gauss-Jordan matrix elimination"}),
    [](const testing::TestParamInfo<TitleCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace kovrin
