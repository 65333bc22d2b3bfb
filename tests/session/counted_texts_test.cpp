/*
 * Checks the messages about how many values an opened file held, and the nouns that must agree
 * with a count, in English and Dutch. The table runs one test per row, each comparing the whole
 * list of messages, so a superfluous message fails as surely as a wrong one. The last test calls
 * the smaller text functions directly.
 */
#include "session/counted_texts.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

struct CountCase {
    const char* name;
    Language language;
    // The values the system needs, those missing from the file and those beyond the need. For {12,
    // 3, 0} and order 3 the need is 3 rows of 4 values, and the message says that 12 - 3 = 9 were
    // held.
    ValueCount count;
    int order;
    // Empty when the file held exactly what the system needs, as with {6, 0, 0} for order 2.
    QStringList expected;
};

// Lets a failure name the case instead of dumping the struct.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenedCountCase : public testing::TestWithParam<CountCase> {};

// A count of one reads as one in both languages, never "1 values".
TEST_P(OpenedCountCase, ReadsInTheSingularForOne) {
    const CountCase& c = GetParam();
    EXPECT_EQ(OpenedCountMessages(c.language, c.count, c.order), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OpenedCountCase,
    testing::Values(
        CountCase{"Whole", Language::English, {6, 0, 0}, 2, {}},
        CountCase{"OneMissing",
                  Language::English,
                  {12, 1, 0},
                  3,
                  {"The file holds 11 of the 12 values of a system of 3 rows: the last value was missing and "
                   "is 0."}},
        CountCase{
            "ThreeMissing",
            Language::English,
            {12, 3, 0},
            3,
            {"The file holds 9 of the 12 values of a system of 3 rows: the last 3 were missing and are 0."}},
        CountCase{"OneBeyond",
                  Language::English,
                  {6, 0, 1},
                  2,
                  {"The file holds 1 value more than the 6 of a system of 2 rows; it was not read."}},
        CountCase{
            "OneMissingDutch",
            Language::Dutch,
            {6, 1, 0},
            2,
            {"Het bestand bevat 5 van de 6 waarden van een stelsel van 2 rijen: de laatste waarde ontbrak en "
             "is 0."}},
        CountCase{"TwoBeyondDutch",
                  Language::Dutch,
                  {6, 0, 2},
                  2,
                  {"Het bestand bevat 2 waarden meer dan de 6 van een stelsel van 2 rijen; die zijn niet "
                   "gelezen."}}),
    [](const testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST(CountedTexts, NounsAgreeWithTheirCount) {
    EXPECT_EQ(RowsText(Language::English, 1), QStringLiteral("1 row"));
    EXPECT_EQ(RowsText(Language::English, 4), QStringLiteral("4 rows"));
    EXPECT_EQ(RowsText(Language::Dutch, 1), QStringLiteral("1 rij"));
    EXPECT_EQ(ValuesText(Language::Dutch, 1), QStringLiteral("1 waarde"));
    // Each noun follows its own count: the pasted block is 1 row of 3 values and the room 1 row of
    // 2, so "rij" stays singular beside the plural "waarden" in both halves.
    EXPECT_EQ(
        PasteTooLargeText(Language::Dutch, 1, 3, 2, 1, 1, 2),
        QStringLiteral("Er is niets geplakt: de geplakte tekst heeft 1 rij van 3 waarden, maar vanaf rij 2, "
                       "kolom 1 is er plaats voor 1 rij van 2 waarden"));
}

} // namespace
} // namespace kovrin
