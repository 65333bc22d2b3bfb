/*
 * Checks how Extended values become text and text becomes Extended values. One table feeds tokens
 * to ParseFileValue and compares the results including the sign of zero, or expects a refusal. A
 * second table feeds values to FileValueText, compares the exact text and then parses it again.
 * Values that are not finite must be refused with an exception, and the last test makes one
 * conversion each way while a locale with a decimal comma is in force.
 */
#include "core/shortest_decimal.h"
#include "files/equation_file.h"
#include "files/file_value.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kovrin {
namespace {

using Limits = std::numeric_limits<Extended>;

// Equal including the sign of zero; no NaN ever takes part.
bool SameValue(Extended a, Extended b) {
    // The == operator treats 0.0 and -0.0 as equal, so without the sign bits a "-0" read as plain
    // zero would pass.
    return a == b && std::signbit(a) == std::signbit(b);
}

struct ParseCase {
    const char* name;
    const char* token;
    // Empty means the token must be refused, which differs from a token that is read as zero.
    std::optional<Extended> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class FileValueParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(FileValueParseTest, ReadsTheTokenForm) {
    const auto value = ParseFileValue(GetParam().token);
    const auto& expected = GetParam().expected;
    // Stops here when only one side has a value, so the dereferences below never touch an empty
    // optional.
    ASSERT_EQ(value.has_value(), expected.has_value());
    if (value) {
        // The comparison uses the full Extended; the cast to double only serves the failure
        // message, which may therefore show fewer digits than the value has.
        EXPECT_TRUE(SameValue(*value, *expected)) << static_cast<double>(*value);
    }
}

constexpr std::optional<Extended> Invalid = std::nullopt;

// Tokens are read as mantissa times a power of ten, so "+.5e1" is 0.5 times 10, which is 5. The
// final lambda makes each case's name the suffix of its test, so names must be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileValueParseTest,
    testing::Values(
        ParseCase{"Integer", "5", 5.0L}, ParseCase{"TrailingPoint", "5.", 5.0L},
        ParseCase{"LeadingPoint", ".5", 0.5L}, ParseCase{"Plus", "+.5e1", 5.0L},
        ParseCase{"Minus", "-0.25", -0.25L}, ParseCase{"LowerExponent", "1e3", 1000.0L},
        ParseCase{"SignedExponent", "1E+3", 1000.0L}, ParseCase{"NegativeExponent", "1E-3", 0.001L},
        // Correctly rounded to the 64-bit significand, as the compiler rounds literals.
        ParseCase{"NotExactInBinary", "0.1", 0.1L},
        ParseCase{"TwentyDigits", "0.33333333333333333333", 0.33333333333333333333L},
        ParseCase{"NegativeZero", "-0", -0.0L},
        // Without any mantissa digit the value is zero, keeping the sign.
        ParseCase{"LonePoint", ".", 0.0L}, ParseCase{"ExponentOnly", "E5", 0.0L},
        ParseCase{"ExponentOnlyLower", "e-7", 0.0L}, ParseCase{"NegativeLonePoint", "-.", -0.0L},
        ParseCase{"NegativeExponentOnly", "-E5", -0.0L},
        ParseCase{"LongExponent", "1e00000000000000000000003", 1000.0L},
        // The ends of the Extended range.
        ParseCase{"Largest", "1.18973149535723176502E4932", Limits::max()},
        ParseCase{"PowerNearTop", "1E4932", 1E4932L}, ParseCase{"TooLarge", "1E4933", Invalid},
        ParseCase{"TooLargeNegative", "-1E4933", Invalid},
        ParseCase{"SmallestNormal", "3.36210314311209350626E-4932", Limits::min()},
        ParseCase{"Denormal", "1E-4940", 1E-4940L},
        ParseCase{"SmallestDenormal", "3.64519953188247E-4951", Limits::denorm_min()},
        ParseCase{"BelowDenormalsIsZero", "1E-5000", 0.0L},
        ParseCase{"NegativeBelowDenormalsIsNegativeZero", "-1E-5000", -0.0L}, ParseCase{"Empty", "", Invalid},
        ParseCase{"LonePlus", "+", Invalid}, ParseCase{"LoneMinus", "-", Invalid},
        ParseCase{"Comma", "1,5", Invalid}, ParseCase{"SecondPoint", "1.2.3", Invalid},
        ParseCase{"ExponentWithoutDigits", "1e", Invalid},
        ParseCase{"ExponentSignWithoutDigits", "1E+", Invalid}, ParseCase{"LoneExponentLetter", "E", Invalid},
        ParseCase{"PointThenEmptyExponent", ".e", Invalid}, ParseCase{"FractionalExponent", "1e5.5", Invalid},
        ParseCase{"DoubleSign", "+-1", Invalid}, ParseCase{"Letter", "1x", Invalid},
        ParseCase{"CHex", "0x10", Invalid}, ParseCase{"Infinity", "inf", Invalid},
        ParseCase{"NotANumber", "nan", Invalid}, ParseCase{"TrailingBlank", "1 ", Invalid},
        ParseCase{"DollarHex", "$A", Invalid}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct WriteCase {
    const char* name;
    Extended value;
    const char* expected;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class FileValueTextTest : public testing::TestWithParam<WriteCase> {};

// The usual length of 23 is made up of one sign position, one digit, the point, 14 digits, "E",
// the exponent's sign and four exponent digits.
TEST_P(FileValueTextTest, WritesTheFixedLayout) {
    const std::string text = FileValueText(GetParam().value);
    EXPECT_EQ(text, GetParam().expected);
    // 23 characters where the shortest decimal has at most 15 digits, longer only where it has more.
    EXPECT_EQ(text.size() == 23u, ShortestDecimal(GetParam().value).Digits.size() <= 15u);
    // Dropping the first character removes the sign position, be it a blank or a minus, so the
    // magnitude is what gets parsed and fabs is applied to the other side. The view points into
    // text, which outlives the call.
    const std::optional<Extended> back = ParseFileValue(std::string_view(text).substr(1));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, std::fabs(GetParam().value));
}

// For example 1234.5 is 1.2345 times 10 to the 3rd: the digits are padded with zeros to 14 places
// and the exponent to four, giving " 1.23450000000000E+0003".
INSTANTIATE_TEST_SUITE_P(
    Cases, FileValueTextTest,
    testing::Values(WriteCase{"Two", 2.0L, " 2.00000000000000E+0000"},
                    WriteCase{"MinusOne", -1.0L, "-1.00000000000000E+0000"},
                    WriteCase{"Half", 0.5L, " 5.00000000000000E-0001"},
                    WriteCase{"Hundred", 100.0L, " 1.00000000000000E+0002"},
                    WriteCase{"Fraction", 1234.5L, " 1.23450000000000E+0003"},
                    WriteCase{"Third", 1.0L / 3.0L, " 3.3333333333333333334E-0001"},
                    WriteCase{"RoundsUp", 2.0L / 3.0L, " 6.666666666666666667E-0001"},
                    WriteCase{"Zero", 0.0L, " 0.00000000000000E+0000"},
                    // The sign bit decides, so negative zero keeps its minus.
                    WriteCase{"NegativeZero", -0.0L, "-0.00000000000000E+0000"},
                    // Values that need more than 15 digits keep them all, in the same layout.
                    WriteCase{"NineteenNines", 9.9999999999999999L, " 9.9999999999999999E+0000"},
                    WriteCase{"BelowOne", 0.99999999999999995L, " 9.9999999999999995E-0001"},
                    WriteCase{"EighteenDigits", 123456789012345678.0L, " 1.23456789012345678E+0017"},
                    WriteCase{"Largest", Limits::max(), " 1.189731495357231765E+4932"},
                    WriteCase{"NegativeLargest", -Limits::max(), "-1.189731495357231765E+4932"},
                    WriteCase{"SmallestNormal", Limits::min(), " 3.3621031431120935063E-4932"},
                    // A denormal has fewer significant bits: the digits are those of its exact value.
                    WriteCase{"Denormal", 1E-4940L, " 9.99999999996053E-4941"},
                    WriteCase{"SmallestDenormal", Limits::denorm_min(), " 3.64519953188247E-4951"},
                    WriteCase{"NegativeSmallestDenormal", -Limits::denorm_min(), "-3.64519953188247E-4951"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The parse table refuses "inf" and "nan", so a text for such a value could not be read back.
TEST(FileValueTextTest, RefusesValuesThatAreNotFinite) {
    EXPECT_THROW(FileValueText(Limits::infinity()), std::invalid_argument);
    EXPECT_THROW(FileValueText(-Limits::infinity()), std::invalid_argument);
    EXPECT_THROW(FileValueText(Limits::quiet_NaN()), std::invalid_argument);
}

// Sets a locale whose decimal mark is a comma for the life of the object,
// building one in a private folder when none is installed.
class CommaLocale {
public:
    // Passing a null name only asks for the current locale. The returned string may be overwritten
    // by the next setlocale call, hence the copy in saved_.
    CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        // Locale names are spelt differently from system to system; the first one that Use accepts
        // ends the constructor.
        for (const char* name : {"de_DE.UTF-8", "nl_NL.UTF-8", "de_DE.utf8", "nl_NL.utf8"})
            if (Use(name))
                return;
        const std::string command =
            "localedef -i nl_NL -f UTF-8 '" + (folder_ / "nl_NL.UTF-8").string() + "' >/dev/null 2>&1";
        // When the locale cannot be built, active_ is still false from the last attempt and the
        // test skips itself.
        if (std::system(command.c_str()) != 0)
            return;
        ::setenv("LOCPATH", folder_.Path().c_str(), 1);
        // glibc looks for locales in LOCPATH, so the variable has to be set before Use is called.
        // The flag lets the destructor remove it only when it was set here.
        localPath_ = true;
        Use("nl_NL.UTF-8");
    }
    // Members are destroyed after this body, so folder_ still exists while the former locale is
    // being restored.
    ~CommaLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        if (localPath_)
            ::unsetenv("LOCPATH");
    }
    bool Active() const { return active_; }

private:
    bool Use(const char* name) {
        // A null result means the locale is not available. One that can be set but has another
        // decimal mark counts as a failure too; the destructor undoes it in either case.
        active_ = std::setlocale(LC_ALL, name) != nullptr &&
                  std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        return active_;
    }

    std::string saved_;
    test::TestFolder folder_;
    bool localPath_ = false;
    bool active_ = false;
};

// The window runs under the user's locale, whose decimal mark may be a comma;
// the file keeps the point both ways.
TEST(FileValueLocaleTest, PointWhateverTheLocale) {
    std::string text;
    std::optional<Extended> value;
    {
        // The block limits the locale to the two conversions: it is restored before the
        // comparisons run, and also when the skip returns early. This is why text and value are
        // declared outside.
        const CommaLocale comma;
        if (!comma.Active())
            GTEST_SKIP() << "no locale with a decimal comma could be set";
        text = FileValueText(1234.5L);
        value = ParseFileValue("0.5");
    }
    EXPECT_EQ(text, " 1.23450000000000E+0003");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 0.5L);
}

} // namespace
} // namespace kovrin
