// The settings file read and written as a whole, without a window: the
// placement's optional position, the [Steps] section and a refused write.

#include "session/settings_store.h"

#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kovrin {
namespace {

QString Name(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Passed as the window's present position, which fills in for a coordinate the file lacks. The two
// values differ, so a mix-up of x and y would be noticed.
constexpr QPoint Here(40, 30);

class SettingsStoreTest : public testing::Test {
protected:
    // Replaces the settings file with the given bytes and reads it back over default settings, so
    // whatever differs from the defaults comes from those bytes or from Here.
    StoredSettings Read(std::string_view bytes) {
        test::WriteBytes(path, bytes);
        return ReadSettingsFile(Name(path), Settings{}, StepsSettings{}, Here);
    }

    // Must stay before path, whose initializer uses it; members are constructed in the order of
    // their declaration.
    test::TestFolder folder;
    std::filesystem::path path = folder / "kovrin.ini";
};

TEST_F(SettingsStoreTest, NoFileGivesAFirstStart) {
    Settings current;
    current.RowCount = 7;
    current.Left = 5; // the window's position so far is no stored one
    const StoredSettings stored = ReadSettingsFile(Name(folder / "none.ini"), current, StepsSettings{}, Here);
    EXPECT_EQ(stored.Place, WindowPlace{});
    EXPECT_FALSE(stored.Place.Position.has_value());
    // Without a file, ordinary options keep the values passed in, while the placement starts from
    // the design sizes and has no position.
    EXPECT_EQ(stored.Values.RowCount, 7);
    EXPECT_EQ(stored.Values.Width, DesignWidth);
    EXPECT_EQ(stored.Values.InpHeight, DesignInputHeight);
    EXPECT_FALSE(stored.StepsStored);
    EXPECT_EQ(stored.Steps, StepsSettings{});
}

struct PositionCase {
    const char* name;
    const char* lines;
    // Empty when no position is expected at all, which is different from a position at (0, 0).
    std::optional<QPoint> position;
};

class StoredPositionTest : public SettingsStoreTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(StoredPositionTest, OnlyAReadableKeyGivesAPosition) {
    const PositionCase& c = GetParam();
    const StoredSettings stored = Read(std::string("[Position]\r\n") + c.lines);
    EXPECT_EQ(stored.Place.Position, c.position);
    // Left and Top are compared only when there is a position; without one this test asks nothing
    // of them.
    if (c.position) {
        EXPECT_EQ(stored.Values.Left, c.position->x());
        EXPECT_EQ(stored.Values.Top, c.position->y());
    }
}

// A single readable coordinate is enough for a position, and the other is taken from Here:
// Left=abc with Top=0x10 gives (40, 16), as the hexadecimal form is read too. Text that is no
// number and an empty value both count as a missing key.
INSTANTIATE_TEST_SUITE_P(
    Positions, StoredPositionTest,
    testing::Values(PositionCase{"None", "Width=900\r\n", std::nullopt},
                    PositionCase{"Both", "Left=100\r\nTop=60\r\n", QPoint(100, 60)},
                    PositionCase{"LeftOnlyKeepsTheCurrentTop", "Left=100\r\n", QPoint(100, Here.y())},
                    PositionCase{"TopOnlyKeepsTheCurrentLeft", "Top=60\r\n", QPoint(Here.x(), 60)},
                    // The old "no position" mark is an ordinary number now.
                    PositionCase{"MostNegative", "Left=-2147483648\r\nTop=0\r\n", QPoint(INT32_MIN, 0)},
                    PositionCase{"Unreadable", "Left=abc\r\nTop=\r\n", std::nullopt},
                    PositionCase{"OneUnreadable", "Left=abc\r\nTop=0x10\r\n", QPoint(Here.x(), 16)}),
    [](const testing::TestParamInfo<PositionCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsStoreTest, PlacementIsTakenOut) {
    // The two adjacent literals are joined into one, so the file reads Maximized=1.
    const StoredSettings stored = Read("[Position]\r\nWidth=900\r\nHeight=500\r\nInpHeight=-20\r\nMaximized="
                                       "1\r\n[Options]\r\nRowCount=9\r\n");
    EXPECT_EQ(stored.Place.Size, QSize(900, 500));
    EXPECT_TRUE(stored.Place.Maximized);
    // A negative height would be no height at all.
    EXPECT_EQ(stored.Place.InputHeight, 0);
    EXPECT_EQ(stored.Values.InpHeight, 0);
    EXPECT_EQ(stored.Values.RowCount, 9);
}

TEST_F(SettingsStoreTest, WhatIsWrittenReadsBack) {
    Settings values;
    values.RowCount = 12;
    values.DecSep = ',';
    values.FontName = "DejaVu Sans Mono";
    // The negative x and the large y must come back as they are: a position is not limited to one
    // screen, whereas a negative height is brought to 0.
    const WindowPlace place{QPoint(-8, 1200), QSize(1000, 600), true, 250};
    StepsSettings steps;
    steps.Width = 900;
    steps.Compact = true;
    // An empty text means that the write succeeded; otherwise it is the message for the user.
    ASSERT_TRUE(WriteSettingsFile(Name(path), WithPlace(values, place), &steps).isEmpty());
    const StoredSettings stored = ReadSettingsFile(Name(path), Settings{}, StepsSettings{}, Here);
    EXPECT_EQ(stored.Place, place);
    // Compares all settings at once, so a key that is written but not read back, or the reverse,
    // fails here.
    EXPECT_EQ(stored.Values, WithPlace(values, place));
    EXPECT_TRUE(stored.StepsStored);
    EXPECT_EQ(stored.Steps, steps);
}

TEST_F(SettingsStoreTest, WithoutStepsTheFileHasNoStepsSection) {
    ASSERT_TRUE(WriteSettingsFile(Name(path), Settings{}, nullptr).isEmpty());
    // Looks at the raw bytes, because reading the file back could not tell a missing section from
    // one that was ignored.
    EXPECT_EQ(test::ReadBytes(path).find("[Steps]"), std::string::npos);
    EXPECT_FALSE(ReadSettingsFile(Name(path), Settings{}, StepsSettings{}, Here).StepsStored);
}

TEST_F(SettingsStoreTest, ARefusedWriteGivesTheUsersTextAndThrowsNothing) {
    // A plain file stands where the folder would be: no one can create it, root included.
    test::WriteBytes(folder / "blocked", "a file");
    // The path leads through a plain file as if it were a folder, so the write fails on the path
    // itself and not on permissions, which root would pass.
    const std::filesystem::path inside = folder / "blocked" / "kovrin.ini";
    QString failure;
    // The assignment stands inside the macro, so the message is kept for the comparison while an
    // exception would still be caught and reported.
    EXPECT_NO_THROW(failure = WriteSettingsFile(Name(inside), Settings{}, nullptr));
    EXPECT_EQ(failure, QStringLiteral("Unable to write to ") + Name(inside));
    // The user reads it in the language in force.
    failure = WriteSettingsFile(Name(inside), Settings{}, nullptr, {}, Language::Dutch);
    EXPECT_EQ(failure, QStringLiteral("Kan niet schrijven naar ") + Name(inside));
}

} // namespace
} // namespace kovrin
