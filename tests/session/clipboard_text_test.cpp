// The clipboard's text form of cells: splitting what a spreadsheet or a user
// puts there, and the texts that go out.

#include "session/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kovrin {
namespace {

// One text, the decimal separator in force, and the rows expected from it. Rows may differ in
// length.
struct SplitCase {
    const char* name;
    const char* text;
    char decimal;
    TextBlock rows;
};

// The comma is the delicate part. It separates values only under the decimal point and only when
// no tab or semicolon stands anywhere in the text: "1,2\n3, 4" gives four values, but "1,2\n3\t4"
// keeps "1,2" whole because of the tab in the other line. Line ends are delicate too: an empty
// text has no rows, while a lone "\n" has one row with one empty value.
const SplitCase kSplits[] = {
    {"Empty", "", '.', {}},
    {"OneValue", "7.25", '.', {{"7.25"}}},
    {"FinalLineEndDropped", "7.25\r\n", '.', {{"7.25"}}},
    {"OnlyOneFinalLineEndDropped", "1\n\n", '.', {{"1"}, {""}}},
    {"LoneLineEndIsOneEmptyValue", "\n", '.', {{""}}},
    {"CrLfRows", "1\t2\r\n3\t4\r\n", '.', {{"1", "2"}, {"3", "4"}}},
    {"LfAndCrRowsMixed", "1\n2\r3", '.', {{"1"}, {"2"}, {"3"}}},
    {"BlanksAroundValuesDropped", "  1 \t 2.5  ", '.', {{"1", "2.5"}}},
    {"SemicolonsSeparate", "1;2", '.', {{"1", "2"}}},
    {"CommasSeparatePlainCsvUnderThePoint", "1,2\n3, 4", '.', {{"1", "2"}, {"3", "4"}}},
    {"CommasStayBesideSemicolons", "1,2;3", '.', {{"1,2", "3"}}},
    {"CommaDecimalsStayBesideTabs", "2,5\t1,5\t-0,5", '.', {{"2,5", "1,5", "-0,5"}}},
    {"ThousandsSeparatorStaysBesideTabs", "1,234.5\t2", '.', {{"1,234.5", "2"}}},
    {"CommasStayWhenOneLineHasATab", "1,2\n3\t4", '.', {{"1,2"}, {"3", "4"}}},
    {"CommasAreDecimalsUnderTheComma", "1,5;2,25\t3", ',', {{"1,5", "2,25", "3"}}},
    {"EmptyValuesKept", "1\t\t3", '.', {{"1", "", "3"}}},
    {"RaggedRowsKept", "1\t2\n3", '.', {{"1", "2"}, {"3"}}},
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipboardSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ClipboardSplit, GivesRowsOfValues) {
    EXPECT_EQ(SplitClipboardText(QString::fromLatin1(GetParam().text), GetParam().decimal), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Texts, ClipboardSplit, testing::ValuesIn(kSplits),
                         [](const testing::TestParamInfo<SplitCase>& param) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

// The exact form must give back each text unchanged, signs of zero and fractions included, since
// nothing is rounded or trimmed on the way.
TEST(ExactValues, BlocksComeBackAsTheyWent) {
    const TextBlock blocks[] = {
        {{"1/3"}},
        {{"1/3", "0.1000000000000000000001", "-1.5E-600"}, {"-0", "-2/7", "7"}},
        // A cell without a value stays an empty value in its place.
        {{"", "2"}, {"3", ""}},
        {{""}},
    };
    for (const TextBlock& block : blocks) {
        EXPECT_EQ(ExactValuesBlock(ExactValuesData(block)), block);
    }
    // No data gives no rows. That differs from the block with one empty value above, whose row
    // still has its line feed.
    EXPECT_EQ(ExactValuesBlock(QByteArray()), TextBlock());
}

TEST(ExactValues, EveryRowEndsInALineFeedAndValuesAreTabSeparated) {
    // A single value too: unlike the text for other programs, the data is
    // read by this program alone, which needs no spreadsheet's habits.
    EXPECT_EQ(ExactValuesData({{"1/3"}}), QByteArray("1/3\n"));
    EXPECT_EQ(ExactValuesData({{"1", "-2.5"}, {"3E-7", "4"}}), QByteArray("1\t-2.5\n3E-7\t4\n"));
}

// Only the decimal point is exchanged, so a fraction such as -2/7, which has none, is the same
// under either separator.
TEST(ExactValues, ASingleValueIsTypedWithTheSeparatorInForce) {
    EXPECT_EQ(ExactValueTyped(QStringLiteral("0.1000000000000000000001"), ','),
              QStringLiteral("0,1000000000000000000001"));
    EXPECT_EQ(ExactValueTyped(QStringLiteral("-1.5E-600"), ','), QStringLiteral("-1,5E-600"));
    EXPECT_EQ(ExactValueTyped(QStringLiteral("-2/7"), ','), QStringLiteral("-2/7"));
    EXPECT_EQ(ExactValueTyped(QStringLiteral("0.25"), '.'), QStringLiteral("0.25"));
}

TEST(ClipboardJoin, OneCellAloneAndRowsWithLineEnds) {
    // One cell alone goes out without a line end; any larger block has one after each row, the
    // last included.
    EXPECT_EQ(JoinClipboardText({{"0.6"}}), QStringLiteral("0.6"));
    EXPECT_EQ(JoinClipboardText({{"0.6", "-0.2"}}), QStringLiteral("0.6\t-0.2\n"));
    EXPECT_EQ(JoinClipboardText({{"1"}, {"2"}}), QStringLiteral("1\n2\n"));
    // What goes out comes back as it was.
    const TextBlock block{{"1", "-2.5"}, {"3E-7", "4"}};
    // This holds because splitting drops exactly one final line end, the one that joining added.
    EXPECT_EQ(SplitClipboardText(JoinClipboardText(block), '.'), block);
}

// The blank that a shown text has in place of a minus sign goes, while thousands separators stay.
// Full precision means one digit before the separator and 17 after it, whatever the value, so 0 is
// written with all its zeros.
TEST(ClipboardValues, ShownTextsLoseTheSignBlankAndFullPrecisionHas18Digits) {
    EXPECT_EQ(CopiedText(QStringLiteral(" 1,234.5000")), QStringLiteral("1,234.5000"));
    EXPECT_EQ(CopiedText(QStringLiteral("-0.2")), QStringLiteral("-0.2"));
    EXPECT_EQ(FullPrecisionText(1.0L / 3, '.'), QStringLiteral("3.33333333333333333E-01"));
    EXPECT_EQ(FullPrecisionText(-1234.5L, '.'), QStringLiteral("-1.23450000000000000E+03"));
    EXPECT_EQ(FullPrecisionText(0, '.'), QStringLiteral("0.00000000000000000E+00"));
    EXPECT_EQ(FullPrecisionText(1E-300L, '.'), QStringLiteral("1.00000000000000000E-300"));
    // Under the comma it reads back in a comma locale, with no thousands separator.
    EXPECT_EQ(FullPrecisionText(2.0872827804107425L, ','), QStringLiteral("2,08728278041074250E+00"));
    EXPECT_EQ(FullPrecisionText(-1234.5L, ','), QStringLiteral("-1,23450000000000000E+03"));
    // A denormal keeps its digits.
    EXPECT_EQ(FullPrecisionText(1E-4940L, '.'), QStringLiteral("9.99999999996053252E-4941"));
}

// The characters <, > and & must be escaped, or a cell's text such as <3> would be read as a tag.
TEST(ClipboardValues, HtmlTableHoldsTheSameCellsEscaped) {
    EXPECT_EQ(HtmlTable({{"1", "-2,5"}, {"<3>", "&"}}),
              QStringLiteral("<table><tr><td>1</td><td>-2,5</td></tr>"
                             "<tr><td>&lt;3&gt;</td><td>&amp;</td></tr></table>"));
}

// The order 2 gives two rows of three values, the right-hand side last. The state counts from 1
// and the block from 0, so A(2, 3) is found in block[1][2], and its negative zero keeps the sign.
TEST(ClipboardValues, SystemBlockIsTheWholeSystemAtFullPrecision) {
    EquationState state;
    state.FRowCount = 2;
    state.A(1, 1) = 1.0L / 3;
    state.A(2, 3) = -0.0L;
    state.A(3, 1) = 7; // beyond the order
    const TextBlock block = SystemBlock(state, ',');
    // The size is asserted because the lines below index into the block and would read past its
    // end if a row were absent.
    ASSERT_EQ(block.size(), 2);
    EXPECT_EQ(block[0].size(), 3);
    EXPECT_EQ(block[0][0], QStringLiteral("3,33333333333333333E-01"));
    EXPECT_EQ(block[1][2], QStringLiteral("-0,00000000000000000E+00"));
}

} // namespace
} // namespace kovrin
