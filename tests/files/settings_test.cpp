#include "files/file_error.h"
#include "files/profile_text.h"
#include "files/settings.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace kovrin {

void PrintTo(const Settings& s, std::ostream* out) {
    *out << "{" << s.Left << "," << s.Top << "," << s.Width << "," << s.Height << "," << s.InpHeight << ",\""
         << s.FontName << "\"," << s.FontSize << "," << s.FontColor << "," << s.FontBold << s.FontItalic
         << "," << s.Toolbar << s.Hints << "," << s.Language << "," << s.RowCount << "," << s.NumDispl << ","
         << s.Precision << "," << s.Digits << ",'" << s.DecSep << "'}";
}

namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

// The keys in the order they are written.
const std::pair<const char*, const char*> KeyOrder[] = {
    {"Position", "Left"},      {"Position", "Top"},     {"Position", "Width"},   {"Position", "Height"},
    {"Position", "InpHeight"}, {"Font", "Name"},        {"Font", "Size"},        {"Font", "Color"},
    {"Font", "Bold"},          {"Font", "Italic"},      {"Options", "Toolbar"},  {"Options", "Hints"},
    {"Options", "Language"},   {"Options", "RowCount"}, {"Options", "NumDispl"}, {"Options", "Precision"},
    {"Options", "Digits"},     {"Options", "DecSep"}};

TEST(SettingsTest, FirstStartValues) {
    const Settings s;
    EXPECT_EQ(s.Width, 807);
    EXPECT_EQ(s.Height, 388);
    EXPECT_EQ(s.InpHeight, 144);
    EXPECT_EQ(s.FontName, "Courier");
    EXPECT_EQ(s.FontSize, 10);
    EXPECT_EQ(s.FontColor, 0x800000);
    EXPECT_FALSE(s.FontBold);
    EXPECT_FALSE(s.FontItalic);
    EXPECT_TRUE(s.Toolbar);
    EXPECT_TRUE(s.Hints);
    EXPECT_EQ(s.Language, 0);
    EXPECT_EQ(s.RowCount, 3);
    EXPECT_EQ(s.NumDispl, 0);
    EXPECT_EQ(s.Precision, 6);
    EXPECT_EQ(s.Digits, 4);
}

class SettingsFileTest : public testing::Test {
protected:
    TestFolder folder;
    std::filesystem::path path = folder / "kovrin.ini";
};

TEST_F(SettingsFileTest, FirstCloseWritesTheTwentyOneLines) {
    Settings settings;
    settings.Left = 22;
    settings.Top = 22;
    settings.Digits = 2;
    TIniFile file(path);
    WriteSettings(file, settings);
    EXPECT_EQ(ReadBytes(path),
              "[Position]\r\nLeft=22\r\nTop=22\r\nWidth=807\r\nHeight=388\r\nInpHeight=144\r\n"
              "[Font]\r\nName=Courier\r\nSize=10\r\nColor=8388608\r\nBold=0\r\nItalic=0\r\n"
              "[Options]\r\nToolbar=1\r\nHints=1\r\nLanguage=0\r\nRowCount=3\r\nNumDispl=0\r\n"
              "Precision=6\r\nDigits=2\r\nDecSep=.\r\n");
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack) {
    Settings written{-10, 5, 1000, 700, 200, "Courier New", 12, 255, true, true, false, false, 1,
                     25,  2, 18,   7,   ','};
    TIniFile file(path);
    WriteSettings(file, written);
    EXPECT_EQ(ReadSettings(file, Settings{}), written);
}

TEST_F(SettingsFileTest, MissingFileKeepsTheCurrentValues) {
    Settings current;
    current.RowCount = 9;
    current.DecSep = ',';
    EXPECT_EQ(ReadSettings(TIniFile(folder / "absent.ini"), current), current);
}

struct ReadCase {
    const char* name;
    const char* file;
    std::function<void(Settings&)> change; // applied to the current values
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsReadTest : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsReadTest, TakesWhatIsReadableAndNothingElse) {
    WriteBytes(path, GetParam().file);
    Settings current;
    current.FontBold = true;
    current.DecSep = ';';
    Settings expected = current;
    GetParam().change(expected);
    EXPECT_EQ(ReadSettings(TIniFile(path), current), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    testing::Values(
        // Ranges are the controls' business: no value is brought into range here.
        ReadCase{"RowCountAboveRange", "[Options]\r\nRowCount=30\r\n", [](Settings& s) { s.RowCount = 30; }},
        ReadCase{"RowCountBelowRange", "[Options]\r\nRowCount=1\r\n", [](Settings& s) { s.RowCount = 1; }},
        ReadCase{"RowCountUnreadable", "[Options]\r\nRowCount=abc\r\n", [](Settings&) {}},
        ReadCase{"NumDisplNegative", "[Options]\r\nNumDispl=-5\r\n", [](Settings& s) { s.NumDispl = -5; }},
        ReadCase{"PrecisionZero", "[Options]\r\nPrecision=0\r\n", [](Settings& s) { s.Precision = 0; }},
        ReadCase{"OtherLetterCase", "[options]\r\nrowcount=5\r\n", [](Settings& s) { s.RowCount = 5; }},
        ReadCase{"BoldTwoIsTrue", "[Font]\r\nBold=2\r\nItalic=2\r\n",
                 [](Settings& s) { s.FontBold = s.FontItalic = true; }},
        ReadCase{"BoldZeroIsFalse", "[Font]\r\nBold=0\r\n", [](Settings& s) { s.FontBold = false; }},
        ReadCase{"BoldWordKeepsCurrent", "[Font]\r\nBold=yes\r\nItalic=yes\r\n", [](Settings&) {}},
        ReadCase{"ColorCHex", "[Font]\r\nColor=0x0000FF\r\n", [](Settings& s) { s.FontColor = 255; }},
        ReadCase{"ColorDollarHex", "[Font]\r\nColor=$FF\r\n", [](Settings& s) { s.FontColor = 255; }},
        ReadCase{"FontNameTrimmed", "[Font]\r\nName=  Arial  \r\n",
                 [](Settings& s) { s.FontName = "Arial"; }},
        ReadCase{"EmptyFontName", "[Font]\r\nName=\r\n", [](Settings& s) { s.FontName = ""; }},
        ReadCase{"DecSepComma", "[Options]\r\nDecSep=,\r\n", [](Settings& s) { s.DecSep = ','; }},
        // The first character counts, whatever it is.
        ReadCase{"DecSepFirstCharacter", "[Options]\r\nDecSep=abc\r\n", [](Settings& s) { s.DecSep = 'a'; }},
        ReadCase{"DecSepEmptyKeepsCurrent", "[Options]\r\nDecSep=\r\n", [](Settings&) {}},
        ReadCase{"KeyInWrongSection", "[Font]\r\nRowCount=5\r\n", [](Settings&) {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Lets the first `writes` files through and fails the next one, as a disk
// that fills up while the settings are written.
struct FailAfterWrites {
    int* writes;
    ssize_t operator()(int fd, const void* data, std::size_t size) const {
        if ((*writes)-- <= 0) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    }
};

TEST_F(SettingsFileTest, AFailingWriteStopsTheRest) {
    const std::size_t keyCount = std::size(KeyOrder);
    for (std::size_t failing = 0; failing < keyCount; ++failing) {
        std::filesystem::remove(path);
        int writes = static_cast<int>(failing);
        TIniFile file(path, FailAfterWrites{&writes});
        try {
            WriteSettings(file, Settings{});
            ADD_FAILURE() << "all written";
        } catch (const IniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
        const std::string text = std::filesystem::exists(path) ? ReadBytes(path) : std::string();
        for (std::size_t k = 0; k < keyCount; ++k)
            EXPECT_EQ(FindProfileValue(text, KeyOrder[k].first, KeyOrder[k].second).has_value(), k < failing)
                << "failing write " << failing << ", key " << KeyOrder[k].second;
        EXPECT_EQ(test::Names(folder.Path()).size(), failing == 0 ? 0u : 1u);
    }
}

} // namespace
} // namespace kovrin
