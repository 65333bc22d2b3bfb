/*
 * Checks the way of the settings through an INI file and back. WriteSettings stores a Settings
 * through a TIniFile, and ReadSettings lays the readable keys of a file over the values passed to
 * it. The fixture gives each test its own folder and path. KeyOrder and SampleTexts are parallel
 * lists that let a test write the same settings key by key, as the reference for the single
 * replacement that WriteSettings has to make. The failure tests expect IniWriteError and unchanged
 * files.
 */
#include "files/file_error.h"
#include "files/profile_text.h"
#include "files/settings.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace kovrin {

// Stands outside the unnamed namespace because GoogleTest looks it up in the namespace of
// Settings; inside it the function would not be found, and a failed comparison would print raw
// bytes.
void PrintTo(const Settings& s, std::ostream* out) {
    *out << "{" << s.Left << "," << s.Top << "," << s.Width << "," << s.Height << "," << s.InpHeight << ",\""
         << s.FontName << "\"," << s.FontSize << "," << s.FontColor << "," << s.FontBold << s.FontItalic
         << "," << s.Toolbar << s.Hints << "," << s.Language << "," << s.RowCount << "," << s.NumDispl << ","
         << s.Precision << "," << s.Digits << ",'" << s.DecSep << "'," << s.Maximized << "}";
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
    {"Options", "Digits"},     {"Options", "DecSep"},   {"Options", "Exact"},    {"Position", "Maximized"}};

// These are the values of a default-constructed Settings. Several of them appear again as text in
// FirstCloseWritesEveryKey, so a changed default has to be changed in both tests.
TEST(SettingsTest, FirstStartValues) {
    const Settings s;
    EXPECT_EQ(s.Width, 807);
    EXPECT_EQ(s.Height, 388);
    EXPECT_EQ(s.InpHeight, 144);
    EXPECT_EQ(s.FontName, "Courier");
    EXPECT_EQ(s.FontSize, 10);
    // Written to the file in decimal, as Color=8388608.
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
    EXPECT_FALSE(s.Maximized);
}

class SettingsFileTest : public testing::Test {
protected:
    // Must be declared before path, whose initializer uses it: members are initialized in the
    // order of their declaration.
    TestFolder folder;
    std::filesystem::path path = folder / "kovrin.ini";
};

// Digits is set to 2, away from its first value 4, to show that the passed settings reach the
// file. Maximized is the last key written but stands behind InpHeight, because [Position] exists
// by then and a key is added at the end of its section.
TEST_F(SettingsFileTest, FirstCloseWritesEveryKey) {
    Settings settings;
    settings.Left = 22;
    settings.Top = 22;
    settings.Digits = 2;
    TIniFile file(path);
    WriteSettings(file, settings);
    EXPECT_EQ(ReadBytes(path),
              "[Position]\r\nLeft=22\r\nTop=22\r\nWidth=807\r\nHeight=388\r\nInpHeight=144\r\n"
              "Maximized=0\r\n[Font]\r\nName=Courier\r\nSize=10\r\nColor=8388608\r\nBold=0\r\nItalic=0\r\n"
              "[Options]\r\nToolbar=1\r\nHints=1\r\nLanguage=0\r\nRowCount=3\r\nNumDispl=0\r\n"
              "Precision=6\r\nDigits=2\r\nDecSep=.\r\nExact=1\r\n");
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack) {
    // The values are taken by position, so they have to follow the order of the fields in
    // Settings. A field inserted in the middle would shift all those behind it.
    Settings written{-10, 5,  1000, 700, 200, "Courier New", 12,  255, true, true, false, false,
                     1,   25, 2,    18,  7,   ',',           true};
    TIniFile file(path);
    WriteSettings(file, written);
    // Reading starts from the first-start values, so a key that was not written or not read shows
    // up as a difference, such as a Width of 807 instead of 1000.
    EXPECT_EQ(ReadSettings(file, Settings{}), written);
}

// Two values are moved away from their defaults, so returning a fresh Settings instead of the one
// passed in would fail.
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

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class SettingsReadTest : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

// The current values differ from the defaults in FontBold and DecSep. A row with an unreadable
// value can therefore tell "kept the current value" from "fell back to the default": for
// "Bold=yes" the result must stay true, and for an empty DecSep it must stay ';'.
TEST_P(SettingsReadTest, TakesWhatIsReadableAndNothingElse) {
    WriteBytes(path, GetParam().file);
    Settings current;
    current.FontBold = true;
    current.DecSep = ';';
    // Starts as a copy of the current values, so a row names just the fields its file should
    // change; an empty function means that nothing is taken.
    Settings expected = current;
    GetParam().change(expected);
    EXPECT_EQ(ReadSettings(TIniFile(path), current), expected);
}

// A number is taken as it stands, so RowCount=30 gives 30, while RowCount=abc leaves the current
// value. For the switches any readable number but zero counts as true. Numbers may be written as
// 0x0000FF here, a form that ParseInteger on its own refuses.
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
        ReadCase{"KeyInWrongSection", "[Font]\r\nRowCount=5\r\n", [](Settings&) {}},
        ReadCase{"MaximizedOne", "[Position]\r\nMaximized=1\r\n", [](Settings& s) { s.Maximized = true; }},
        ReadCase{"MaximizedUnreadable", "[Position]\r\nMaximized=yes\r\n", [](Settings&) {}},
        ReadCase{"MaximizedInOtherSection", "[Options]\r\nMaximized=1\r\n", [](Settings&) {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The text of each key for the sample below, in the order of KeyOrder.
const Settings Sample{-10, 5,  1000, 700, 200, "Courier New", 12,   255,  true, false, false, true,
                      1,   25, 2,    18,  7,   ',',           true, false};
// The order is that of KeyOrder and not that of the fields. The last two texts are "0" for Exact
// and "1" for Maximized, while Sample ends with true for Maximized and then false for Exact.
const char* const SampleTexts[] = {"-10", "5", "1000", "700", "200", "Courier New", "12", "255", "1", "0",
                                   "0",   "1", "1",    "25",  "2",   "18",          "7",  ",",   "0", "1"};
// One index runs over both lists. This catches a key added to just one of them, but not a
// different order.
static_assert(std::size(SampleTexts) == std::size(KeyOrder));

struct EarlierFileCase {
    const char* name;
    const char* text; // nullptr: no file yet
};

void PrintTo(const EarlierFileCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsEarlierFileTest : public SettingsFileTest, public testing::WithParamInterface<EarlierFileCase> {
protected:
    // For nullptr nothing is written and the target stays missing, which is a different start from
    // the empty file that "" makes.
    void WriteEarlier(const std::filesystem::path& target) const {
        if (GetParam().text)
            WriteBytes(target, GetParam().text);
    }
};

// Counts the bytes that go into new files: one replacement writes exactly
// the bytes of the final file, every further one writes them again.
struct CountingWriter {
    // A pointer, because the writer is handed over as a temporary and the test reads the count
    // afterwards.
    std::size_t* bytes;
    ssize_t operator()(int fd, const void* data, std::size_t size) const {
        const ssize_t written = ::write(fd, data, size);
        // A failed write returns -1, which would become a huge number when cast to an unsigned
        // type.
        if (written > 0)
            *bytes += static_cast<std::size_t>(written);
        // The result is passed on unchanged, so a short or failed write looks to the caller just
        // as it would without the counting.
        return written;
    }
};

// The reference file is made from the same earlier text with one WriteString for each key.
// WriteSettings must reach the identical text, and the byte count shows that it got there by
// writing the file once: a second replacement would push the count above the length of the final
// text.
TEST_P(SettingsEarlierFileTest, OneReplacementGivesTheTextOfKeyByKeyWrites) {
    const auto byKey = folder / "by-key.ini";
    WriteEarlier(byKey);
    TIniFile keyFile(byKey);
    for (std::size_t k = 0; k < std::size(KeyOrder); ++k)
        keyFile.WriteString(KeyOrder[k].first, KeyOrder[k].second, SampleTexts[k]);

    // The second file starts from the same text, so both ways of writing have the same work to do.
    WriteEarlier(path);
    std::size_t bytes = 0;
    TIniFile file(path, CountingWriter{&bytes});
    WriteSettings(file, Sample);

    const std::string text = ReadBytes(path);
    EXPECT_EQ(text, ReadBytes(byKey));
    EXPECT_EQ(bytes, text.size());
    // The text could match the reference and still be read wrongly, so the values are also taken
    // back from it.
    EXPECT_EQ(ReadSettings(file, Settings{}), Sample);
}

// The failure has to surface as IniWriteError with a message that names the file, and the folder
// must afterwards look as it did before the attempt.
TEST_P(SettingsEarlierFileTest, AFailingWriteLeavesTheEarlierFile) {
    WriteEarlier(path);
    const auto before = test::Names(folder.Path());
    // Fails the first write, and with it the only one.
    TIniFile file(path, [](int, const void*, std::size_t) -> ssize_t {
        // Mimics the system call on a full disk, which returns -1 and leaves the reason in errno.
        errno = ENOSPC;
        return -1;
    });
    try {
        WriteSettings(file, Sample);
        ADD_FAILURE() << "written";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
    // The same names as before mean that no temporary file is left and, in the case without an
    // earlier file, that no target has appeared either.
    EXPECT_EQ(test::Names(folder.Path()), before);
    // Without an earlier file there are no bytes to compare; the check of the names covers that
    // case.
    if (GetParam().text) {
        EXPECT_EQ(ReadBytes(path), GetParam().text);
    }
}

// A row needs no expected text, since the key-by-key file built in the test supplies it. In
// AllKeysOtherValues just Maximized is missing, so nineteen keys are replaced and one is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsEarlierFileTest,
    testing::Values(EarlierFileCase{"NoFile", nullptr}, EarlierFileCase{"EmptyFile", ""},
                    EarlierFileCase{"AllKeysOtherValues",
                                    "[Position]\r\nLeft=1\r\nTop=2\r\nWidth=3\r\nHeight=4\r\n"
                                    "InpHeight=5\r\n[Font]\r\nName=Arial\r\nSize=9\r\nColor=0\r\n"
                                    "Bold=0\r\nItalic=1\r\n[Options]\r\nToolbar=1\r\nHints=0\r\n"
                                    "Language=0\r\nRowCount=3\r\nNumDispl=0\r\nPrecision=6\r\n"
                                    "Digits=4\r\nDecSep=.\r\nExact=0\r\n"},
                    // Other sections and keys, comments, blank lines, foreign letter case,
                    // blanks around "=", duplicates and a last line without a line end
                    // all stay where the single writes leave them.
                    EarlierFileCase{"OtherContent",
                                    "; kept\r\n[Other]\r\nx=1\r\n\r\n[options]\r\n rowcount = 9 \r\n"
                                    "Extra=yes\r\n\r\n[Position]\r\nLeft=0\r\nLeft=7\r\n[Tail]\r\nz=2"},
                    EarlierFileCase{"LineFeedsOnly", "[Font]\nName=Arial\nSize=8\n[More]\nk=v\n"},
                    EarlierFileCase{"SectionsInOtherOrder", "[Options]\r\nDigits=3\r\n[Font]\r\nBold=1\r\n"
                                                            "[Position]\r\nMaximized=0\r\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Two levels are missing, and both must come out with mode 0700. The default of
// std::filesystem::create_directories would depend on the umask and could let other users in.
TEST_F(SettingsFileTest, MakesTheMissingFoldersOfAPerUserFile) {
    const auto nested = folder / "config" / "kovrin" / "kovrin.ini";
    TIniFile file(nested);
    WriteSettings(file, Sample);
    EXPECT_EQ(ReadSettings(file, Settings{}), Sample);
    for (const auto& made : {folder / "config", folder / "config" / "kovrin"})
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
}

// The message has to name the settings file that was asked for, not the folder that could not be
// made, and the file standing in the way must keep its content.
TEST_F(SettingsFileTest, AFolderThatCannotBeMadeIsAWriteError) {
    // A file stands where the folder would have to be.
    WriteBytes(folder / "config", "not a folder");
    const auto nested = folder / "config" / "kovrin" / "kovrin.ini";
    TIniFile file(nested);
    try {
        WriteSettings(file, Sample);
        ADD_FAILURE() << "written";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + nested.string());
    }
    EXPECT_EQ(ReadBytes(folder / "config"), "not a folder");
}

} // namespace
} // namespace kovrin
