// The data file's number form: what is written for a value, and that every
// finite Extended written comes back bit for bit.

#include "core/entry_rule.h"
#include "files/equation_file.h"
#include "files/file_error.h"
#include "files/file_value.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace kovrin {
namespace {

using Limits = std::numeric_limits<Extended>;

// The 80 bits of the value; long double has padding bytes behind them.
bool SameBits(Extended a, Extended b) {
    // Unlike ==, a comparison of bytes tells -0 from 0. It stops at 10 bytes because the padding
    // may differ between equal values.
    return std::memcmp(&a, &b, 10) == 0;
}

struct TextCase {
    const char* name;
    Extended value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class FileValueTextTable : public testing::TestWithParam<TextCase> {};

TEST_P(FileValueTextTable, WritesTheShortFormWhereFifteenDigitsSuffice) {
    EXPECT_EQ(FileValueText(GetParam().value), GetParam().text);
}

// Although 0.1L is not exactly one tenth, the single digit 1 is enough to identify it, so zeros
// fill the 14 places. The sixteen digits of -9.876543210987654e-12 already exceed that width and
// are written without padding.
INSTANTIATE_TEST_SUITE_P(
    Values, FileValueTextTable,
    testing::Values(TextCase{"Hundred", 100.0L, " 1.00000000000000E+0002"},
                    TextCase{"TypedDecimal", 1234.5L, " 1.23450000000000E+0003"},
                    TextCase{"Tenth", 0.1L, " 1.00000000000000E-0001"},
                    TextCase{"NegativeQuarter", -0.25L, "-2.50000000000000E-0001"},
                    TextCase{"NegativeZero", -0.0L, "-0.00000000000000E+0000"},
                    TextCase{"FifteenTypedDigits", 1.23456789012345L, " 1.23456789012345E+0000"},
                    TextCase{"OneThird", 1.0L / 3.0L, " 3.3333333333333333334E-0001"},
                    TextCase{"NineteenTypedDigits", 1.234567890123456789L, " 1.234567890123456789E+0000"},
                    TextCase{"SixteenTypedDigits", -9.876543210987654e-12L, "-9.876543210987654E-0012"},
                    TextCase{"Largest", Limits::max(), " 1.189731495357231765E+4932"},
                    TextCase{"SmallestNormal", Limits::min(), " 3.3621031431120935063E-4932"},
                    TextCase{"SmallestDenormal", Limits::denorm_min(), " 3.64519953188247E-4951"}),
    [](const testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

// The layout every value keeps: sign position, one digit, the point, 14 to 20
// further digits, "E", the exponent's sign and four digits.
// (Checked by hand: std::regex trips gcc's uninitialised-use warning under
// the sanitizers.)
bool FollowsLayout(const std::string& text) {
    // The index is checked against the length first, so asking about a position behind the end
    // gives false instead of reading out of bounds.
    const auto digit = [&text](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    // The length test comes first because the accesses to text[0] and text[2] rely on it.
    if (text.size() < 3 || (text[0] != ' ' && text[0] != '-') || !digit(1) || text[2] != '.') {
        return false;
    }
    std::size_t i = 3;
    while (digit(i)) {
        ++i;
    }
    // The loop stopped at the first character that is no digit, so this is the number of digits
    // behind the point.
    const std::size_t further = i - 3;
    // The tail of "E", sign and four digits takes six characters. Requiring exactly i + 6 forbids
    // anything behind it and keeps the accesses that follow in range. For "
    // 5.00000000000000E-0001" the loop stops at i = 17, which gives 14 further digits and a length
    // of 17 + 6 = 23.
    return further >= 14 && further <= 20 && text.size() == i + 6 && text[i] == 'E' &&
           (text[i + 1] == '+' || text[i + 1] == '-') && digit(i + 2) && digit(i + 3) && digit(i + 4) &&
           digit(i + 5);
}

// A failing ASSERT in here only leaves this helper, not the test that called it, so loops over
// many values have to check for failure themselves.
void ExpectReadsBack(Extended value) {
    const std::string text = FileValueText(value);
    EXPECT_TRUE(FollowsLayout(text)) << text;
    // A blank in the sign position is dropped, but a minus stays, so that the sign goes through
    // the round trip as well.
    const auto back = ParseFileValue(std::string_view(text).substr(text.front() == ' ' ? 1 : 0));
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_TRUE(SameBits(*back, value)) << text;
}

TEST(FileValueRoundTrip, RangeEndsAndDenormalsComeBackBitForBit) {
    // The neighbours from nextafter differ from the range ends and from 1 by a single last bit, so
    // a rounding error of one unit would show. The spacing of values halves just below 1, which is
    // why both sides are included.
    const Extended ends[] = {Limits::max(),
                             Limits::min(),
                             Limits::denorm_min(),
                             Limits::min() - Limits::denorm_min(), // the largest denormal
                             std::nextafter(Limits::max(), Extended{0}),
                             std::nextafter(Limits::min(), Extended{1}),
                             2 * Limits::denorm_min(),
                             3 * Limits::denorm_min(),
                             Extended{0},
                             Extended{1},
                             std::nextafter(Extended{1}, Extended{2}),
                             std::nextafter(Extended{1}, Extended{0})};
    // Negating each value also brings in negative zero.
    for (const Extended value : ends) {
        ExpectReadsBack(value);
        ExpectReadsBack(-value);
    }
}

TEST(FileValueRoundTrip, RandomValuesOfEveryMagnitudeComeBackBitForBit) {
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261217);
    // The significand lies from 2^63 up to just below 2^64. With the upper exponent, max_exponent
    // - digits, the result stays below 2^max_exponent and so is finite. With the lower one it
    // falls up to two binary places below the smallest normal value, which brings in denormals.
    std::uniform_int_distribution<int> exponents(Limits::min_exponent - Limits::digits - 2,
                                                 Limits::max_exponent - Limits::digits);
    for (int k = 0; k < 200000; ++k) {
        // A full 64-bit significand at any scale; below the normal range
        // ldexp rounds it to a denormal.
        const unsigned long long significand = random() | (1ULL << 63);
        const Extended value = std::ldexp(static_cast<Extended>(significand), exponents(random));
        // FileValueText throws for values that are not finite, so a wrong exponent range is caught
        // here first.
        ASSERT_TRUE(std::isfinite(value));
        // Odd rounds use the negated value, so both signs are covered.
        ExpectReadsBack((k & 1) != 0 ? -value : value);
        // Ends the test at the first value that fails, as otherwise up to 200000 rounds could each
        // report an error.
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FileValueRoundTrip, RandomDenormalsComeBackBitForBit) {
    std::mt19937_64 random(4951);
    for (int k = 0; k < 50000; ++k) {
        // Every denormal is a whole multiple of the smallest one.
        const unsigned long long units = random() >> (random() % 63);
        // The shift of 0 to 62 bits spreads the units over all sizes, down to 0 to 3 at the
        // largest shift. From 2^63 units on the product is a small normal value. It is exact in
        // either case, because the 64-bit significand holds every possible number of units.
        const Extended value = static_cast<Extended>(units) * Limits::denorm_min();
        ExpectReadsBack(value);
        if (testing::Test::HasFailure())
            return;
    }
}

struct CountCase {
    const char* name;
    const char* bytes;
    ValueCount count;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

class EquationValueCount : public testing::TestWithParam<CountCase> {};

// Missing or surplus values do not make the load fail: the result is Loaded in each case, and only
// the count tells a caller that the file was not whole.
TEST_P(EquationValueCount, SaysHowManyValuesWereMissingOrBeyond) {
    EquationState state;
    ValueCount count;
    ASSERT_EQ(ReadEquationData(GetParam().bytes, state, &count), LoadResult::Loaded);
    EXPECT_EQ(count.Expected, GetParam().count.Expected);
    EXPECT_EQ(count.Missing, GetParam().count.Missing);
    EXPECT_EQ(count.Beyond, GetParam().count.Beyond);
    // Whole() has to agree with the other two members: it holds only when nothing is missing and
    // nothing is left over.
    EXPECT_EQ(count.Whole(), GetParam().count.Missing == 0 && GetParam().count.Beyond == 0);
}

// A file of order n expects n rows of n + 1 values, so order 2 gives 2 * 3 = 6 and order 3 gives 3
// * 4 = 12. Ctrl-Z ends the data: after "1 2 3" it leaves 3 values missing, and behind the sixth
// it hides the 7 and 8 from the surplus. The blank after \x1a also ends the escape, which would
// otherwise swallow a following digit.
INSTANTIATE_TEST_SUITE_P(
    Files, EquationValueCount,
    testing::Values(CountCase{"Whole", "2 1 2 3 4 5 6\r\n", {6, 0, 0}},
                    CountCase{"LastTwoConstantsMissing", "2 1 2 3 4\r\n", {6, 2, 0}},
                    CountCase{"OnlyTheOrder", "3", {12, 12, 0}},
                    CountCase{"CtrlZInTheMiddle", "2 1 2 3\x1a 4 5 6", {6, 3, 0}},
                    CountCase{"TwoValuesBeyond", "2 1 2 3 4 5 6 7 8", {6, 0, 2}},
                    CountCase{"TextBeyondCounts", "2 1 2 3 4 5 6 end", {6, 0, 1}},
                    CountCase{"CtrlZBehindTheLastValue", "2 1 2 3 4 5 6\x1a 7 8", {6, 0, 0}}),
    [](const testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST(EquationFileErrors, NameTheFileAndTheSystemsReason) {
    test::TestFolder folder;
    EquationState state;
    state.FRowCount = 2;
    // ADD_FAILURE is reached only if nothing was thrown; without it a call that wrongly succeeded
    // would pass unnoticed.
    try {
        LoadEquationFile(folder / "missing.dat", state);
        ADD_FAILURE() << "opened a missing file";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File not found");
        EXPECT_EQ(error.Fault(), FileFault::NotFound);
        EXPECT_EQ(error.Path(), folder / "missing.dat");
        // The wording belongs to the system, so it is compared with strerror and not with a fixed
        // text.
        EXPECT_EQ(error.Reason(), std::strerror(ENOENT));
    }
    try {
        // Creating a file in a folder that does not exist fails with ENOENT too, hence the same
        // message and reason as for loading.
        SaveEquationFile(folder / "gone" / "x.dat", state);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File not found");
        EXPECT_EQ(error.Path(), folder / "gone" / "x.dat");
        EXPECT_EQ(error.Reason(), std::strerror(ENOENT));
    }
}

TEST(EquationFileErrors, ARelativeNameIsReportedInFull) {
    EquationState state;
    try {
        // The bare name is resolved against the current folder, so the error carries an absolute
        // path even though the caller gave none.
        LoadEquationFile("surely-not-here.dat", state);
        ADD_FAILURE() << "opened a missing file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), std::filesystem::current_path() / "surely-not-here.dat");
    }
}

} // namespace
} // namespace kovrin

namespace kovrin {
namespace {

// Reads an entry with the point as its decimal mark. ASSERT cannot be used in a function that
// returns a value, so an unreadable entry records a failure and yields a default TypedValue, and
// the test goes on.
TypedValue Exactly(const char* typed) {
    const EntryReading reading = ReadEntry(typed, '.');
    EXPECT_TRUE(reading.Value) << typed;
    return reading.Value.value_or(TypedValue());
}

struct ExactTextCase {
    const char* Name;
    const char* Typed;
    const char* Text;
};

class ExactFileValueText : public testing::TestWithParam<ExactTextCase> {};

TEST_P(ExactFileValueText, WritesWhatReadsBackExactly) {
    const ExactTextCase& c = GetParam();
    const TypedValue value = Exactly(c.Typed);
    EXPECT_EQ(FileValueText(value), c.Text);
    // The comparison converts to 1 for a blank and 0 for a minus, so substr drops the blank and
    // keeps the minus.
    const auto back = ParseFileTypedValue(FileValueText(value).substr(FileValueText(value).front() == ' '));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->SameAs(value));
}

// A quotient with a finite decimal is written as that decimal, so 3/8 becomes 3.75E-0001, while
// 1/3 has none and stays a fraction. Fractions are reduced, 10/15 to 2/3, and the sign moves to
// the front. 3.247E-4951/34E51 is 0.0955 times 10 to the -5002, so 9.55E-5004; this text and the
// last one are not padded to 14 places.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactFileValueText,
    testing::Values(
        ExactTextCase{"Third", "1/3", " 1/3"}, ExactTextCase{"SignOnTheNumerator", "2/-7", "-2/7"},
        ExactTextCase{"ReducedFraction", "10/15", " 2/3"},
        ExactTextCase{"DecimalFractionAsBefore", "3/8", " 3.75000000000000E-0001"},
        ExactTextCase{"LongDecimalAllDigits", "0.1000000000000000000001", " 1.000000000000000000001E-0001"},
        ExactTextCase{"LongNegativeDecimal", "-12345678901234567890.5", "-1.23456789012345678905E+0019"},
        ExactTextCase{"BelowTheDenormalsWithAFourDigitExponent", "3.247E-4951/34E51", " 9.55E-5004"},
        ExactTextCase{"ExponentBeyondWhatACellTakes", "1E-4999/1E4999", " 1.E-9998"}),
    [](const testing::TestParamInfo<ExactTextCase>& param) { return std::string(param.param.Name); });

// Values that keep no exact value are written as they always were.
TEST(ExactFileValueText, ValuesWithoutAnExactOneAreWrittenAsBefore) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int k = 0; k < 2000; ++k) {
        // Dividing by 3 in Extended fills significand bits that a double does not have. The
        // exponents up to 300 either way keep the value far from the ends of the range.
        const Extended value = std::ldexp(static_cast<Extended>(mantissa(random)), exponent(random)) / 3;
        // The overload for TypedValue has to give the same text as the one for Extended when the
        // value was made from a plain Extended.
        ASSERT_EQ(FileValueText(TypedValue(value)), FileValueText(value));
    }
}

// Random fractions and long decimals through a whole file and back: the same
// rational in every cell.
TEST(ExactFileValueText, AFileOfExactValuesReadsBackTheSameRationals) {
    std::mt19937_64 random(11);
    // Starting at 1 keeps the denominators from being zero.
    std::uniform_int_distribution<int64_t> part(1, 999999999999);
    std::uniform_int_distribution<int> digits(19, 60);
    const int n = 6;
    EquationState written;
    written.FRowCount = n;
    for (int i = 1; i <= n; ++i) {
        // Each of the n rows has n + 1 cells, and the indices start at 1.
        for (int j = 1; j <= n + 1; ++j) {
            std::string typed;
            // Fractions and long decimals alternate like a chessboard, so the reader meets both
            // forms side by side.
            if ((i + j) % 2 == 0) {
                typed =
                    std::to_string(part(random) * (j % 3 == 0 ? -1 : 1)) + "/" + std::to_string(part(random));
            } else {
                typed = "0.";
                for (int d = digits(random); d > 0; --d) {
                    typed += static_cast<char>('0' + part(random) % 10);
                }
                // The closing 7 keeps the decimal from ending in zeros, so it really has 20 to 61
                // places. The remainder less 30 gives exponents from -30 to 30.
                typed += "7E" + std::to_string(static_cast<int>(part(random) % 61) - 30);
            }
            written.SetTyped(i, j, Exactly(typed.c_str()));
        }
    }
    EquationState read;
    // The round trip goes through the complete file text in memory; no file on disk is involved.
    ASSERT_EQ(ReadEquationData(EquationFileText(written), read), LoadResult::Loaded);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            EXPECT_TRUE(read.Typed(i, j).SameAs(written.Typed(i, j))) << i << "," << j;
        }
    }
}

} // namespace
} // namespace kovrin

namespace kovrin {
namespace {

// Tokens at the edges of the range: each written as read and read again is
// the same value, exact value and all.
TEST(ExactFileValueText, EdgeTokensReadBackTheSame) {
    for (const char* token : {"519953198247E-4951", "1E-5000", "-1.18973149535723E+4932", "-0", ".", "E5",
                              "3.64519953198247E-4951", "1.000000000000000000001E-4940"}) {
        const auto read = ParseFileTypedValue(token);
        ASSERT_TRUE(read) << token;
        const std::string written = FileValueText(*read);
        const auto again = ParseFileTypedValue(written.front() == ' ' ? written.substr(1) : written);
        ASSERT_TRUE(again) << token << " -> " << written;
        EXPECT_TRUE(again->SameAs(*read)) << token << " -> " << written;
        // Writing the value that was read back must give the same text, so repeated loading and
        // saving does not change a file.
        EXPECT_EQ(FileValueText(*again), written) << token;
    }
}

} // namespace
} // namespace kovrin

namespace kovrin {
namespace {

// A mantissa's zeros weigh against a long exponent: the token is read exactly
// however the two share the value's scale.
TEST(ExactFileValueText, AManyDigitMantissaWithALongExponentIsReadExactly) {
    // The 5000 zeros behind the point divide by 10^5000 and the exponent multiplies by it again,
    // which leaves 0.1000000000000000000001.
    const std::string token = "0." + std::string(5000, '0') + "1000000000000000000001E5000";
    const auto read = ParseFileTypedValue(token);
    ASSERT_TRUE(read);
    // Having a value is not enough: this fails if the token was only read as a rounded Extended.
    EXPECT_TRUE(read->OwnExact());
    EXPECT_TRUE(read->SameAs(Exactly("0.1000000000000000000001")));
}

// Fifteen digits typed for the least denormal are not the decimal that
// stands for it, yet they are the text written for it: they go as a fraction.
TEST(ExactFileValueText, ADecimalThatReadsAsItsRoundingGoesAsAFraction) {
    // The leading zero sets this token apart from "3.64519953188247E-4951", the text written for
    // the least denormal itself.
    const auto typed = ParseFileTypedValue("03.64519953188247E-4951");
    ASSERT_TRUE(typed && typed->OwnExact());
    const std::string written = FileValueText(*typed);
    // Written as a decimal, the value would come back as the least denormal, so only a fraction
    // keeps the exact number.
    EXPECT_NE(written.find('/'), std::string::npos);
    // The value is positive, so the first character is the blank in the sign position.
    const auto again = ParseFileTypedValue(written.substr(1));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->SameAs(*typed));
}

} // namespace
} // namespace kovrin
