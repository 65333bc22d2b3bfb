/*
 * Runs TIniFile against real files in a test folder, mostly by writing raw bytes, reading keys
 * through the class and comparing the results with the given defaults. The writing tests go the
 * other way and compare the file's bytes afterwards. A failed write must throw IniWriteError with
 * the absolute path, whereas reading a missing file just gives the defaults.
 */
#include "files/file_error.h"
#include "files/ini_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

class IniFileTest : public testing::Test {
protected:
    TIniFile FileHolding(std::string_view text) {
        WriteBytes(path, text);
        return TIniFile(path);
    }

    TestFolder folder;
    // Built from folder, so it has to stay declared after it.
    std::filesystem::path path = folder / "kovrin.ini";
};

struct IntegerCase {
    const char* name;
    const char* value;
    int32_t expected; // with the default 77
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << c.name;
}

// IniFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IniIntegerTest : public IniFileTest, public testing::WithParamInterface<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsTheIntegerOrGivesTheDefault) {
    const TIniFile file = FileHolding(std::string("[S]\r\nk=") + GetParam().value + "\r\n");
    EXPECT_EQ(file.ReadInteger("S", "k", 77), GetParam().expected);
}

// Must equal the default that the test above passes to ReadInteger.
constexpr int32_t Default = 77;

// Hexadecimal takes any 32-bit pattern, so 0xFFFFFFFF is -1, while 0x100000000 needs a 33rd bit
// and gives the default. Decimal has to fit the signed range, so 2147483648, one above the
// maximum, gives the default too.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniIntegerTest,
    testing::Values(IntegerCase{"Decimal", "12", 12}, IntegerCase{"Negative", "-12", -12},
                    IntegerCase{"Plus", "+12", 12}, IntegerCase{"Trimmed", "  12\t", 12},
                    IntegerCase{"Zero", "0", 0}, IntegerCase{"Smallest", "-2147483648", INT32_MIN},
                    IntegerCase{"BeyondRange", "2147483648", Default}, IntegerCase{"CHex", "0x1F", 31},
                    IntegerCase{"CHexUpper", "0X1f", 31}, IntegerCase{"CHexColour", "0x0000FF", 255},
                    IntegerCase{"CHexAllOnes", "0xFFFFFFFF", -1},
                    // "0x" alone is no longer than two characters, so it is no hexadecimal.
                    IntegerCase{"CHexWithoutDigits", "0x", Default},
                    IntegerCase{"CHexWithSign", "0x-1", Default},
                    IntegerCase{"CHexTooLarge", "0x100000000", Default}, IntegerCase{"DollarHex", "$FF", 255},
                    IntegerCase{"DollarAllOnes", "$FFFFFFFF", -1}, IntegerCase{"Fraction", "1.5", Default},
                    IntegerCase{"TrailingText", "12abc", Default}, IntegerCase{"Word", "abc", Default},
                    IntegerCase{"Empty", "", Default}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(IniFileTest, BooleanIsAnyIntegerButZero) {
    const TIniFile file = FileHolding("[S]\r\ntwo=2\r\nzero=0\r\nminus=-1\r\nyes=yes\r\nempty=\r\n");
    // Trying both defaults shows whether a result was read from the file or is merely the default
    // handed back.
    for (bool def : {false, true}) {
        EXPECT_TRUE(file.ReadBool("S", "two", def));
        EXPECT_FALSE(file.ReadBool("S", "zero", def));
        EXPECT_TRUE(file.ReadBool("S", "minus", def));
        EXPECT_EQ(file.ReadBool("S", "yes", def), def);
        EXPECT_EQ(file.ReadBool("S", "empty", def), def);
        EXPECT_EQ(file.ReadBool("S", "absent", def), def);
    }
}

TEST_F(IniFileTest, StringsAreCutAfter1023Characters) {
    const TIniFile file = FileHolding("[S]\r\nlong=" + std::string(1500, 'x') + "\r\nshort=abc\r\n");
    EXPECT_EQ(file.ReadString("S", "long", "d"), std::string(1023, 'x'));
    EXPECT_EQ(file.ReadString("S", "short", "d"), "abc");
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesTheDefaults) {
    // The third name is the folder itself: it exists but cannot be read as a file.
    for (const auto& name : {folder / "absent.ini", folder / "absent" / "x.ini", folder.Path()}) {
        const TIniFile file(name);
        EXPECT_EQ(file.ReadString("S", "k", "def"), "def");
        EXPECT_EQ(file.ReadInteger("S", "k", -4), -4);
        EXPECT_TRUE(file.ReadBool("S", "k", true));
    }
}

TEST_F(IniFileTest, WritesCreateTheFileAndKeepEveryOtherLine) {
    TIniFile file(path);
    file.WriteInteger("Options", "RowCount", -5);
    EXPECT_EQ(ReadBytes(path), "[Options]\r\nRowCount=-5\r\n");

    // The file is replaced behind the back of the existing object, and the next write has to start
    // from these new contents.
    WriteBytes(path, "; written by hand\n[Other]\nkeep=1\n\n[Options]\nrowcount=3\nunknown=x\n");
    file.WriteBool("options", "ROWCOUNT", true);
    file.WriteString("Font", "Name", "Courier New");
    // Section and key match regardless of case and keep the file's spelling, and true is stored as
    // 1. Only the changed line gets a CR LF ending; the others keep their bare LF, and the new
    // section goes to the end.
    EXPECT_EQ(ReadBytes(path), "; written by hand\n[Other]\nkeep=1\n\n[Options]\nrowcount=1\r\nunknown=x\n"
                               "[Font]\r\nName=Courier New\r\n");
    EXPECT_EQ(file.ReadString("Font", "Name", ""), "Courier New");
    EXPECT_EQ(file.ReadString("Other", "keep", ""), "1");
}

TEST_F(IniFileTest, ErrorsNameTheFullPath) {
    const std::filesystem::path relative = "no-such-folder-of-kovrin/kovrin.ini";
    TIniFile file(relative);
    const std::filesystem::path full = std::filesystem::current_path() / relative;
    EXPECT_EQ(file.FileName(), full);
    try {
        // The folder does not exist, so the write has to fail.
        file.WriteInteger("Options", "RowCount", 3);
        ADD_FAILURE() << "written";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + full.string());
    }
}

} // namespace
} // namespace kovrin
