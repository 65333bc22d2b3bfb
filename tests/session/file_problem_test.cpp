/*
 * Feeds refused equation data to the reader and compares the whole sentence made of the refusal
 * with the expected text. A refusal comes by one of two ways, a BadOrder result with its count or
 * a thrown NumericInputError, and ProblemOf turns either into one FileProblem. FileProblemText
 * then words it in the language of the case.
 */
#include "session/file_problem.h"

#include <gtest/gtest.h>

#include <string>

namespace kovrin {
namespace {

struct ProblemCase {
    const char* name;
    const char* data;
    Language language;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProblemCase.
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

// The problem of data that is no system, as the reader finds it.
FileProblem ProblemOf(const std::string& data) {
    EquationState state;
    ValueCount count;
    try {
        if (ReadEquationData(data, state, &count) == LoadResult::BadOrder) {
            return BadOrderProblem(QStringLiteral("/d/s.dat"), count);
        }
    } catch (const NumericInputError& error) {
        return NumberProblem(QStringLiteral("/d/s.dat"), error);
    }
    // Reached when the reader neither throws nor returns BadOrder: the case fails here, whatever
    // the comparison with the empty problem gives.
    ADD_FAILURE() << "the data was taken";
    return {};
}

class FileProblemCase : public testing::TestWithParam<ProblemCase> {};

// Each refusal names the file, the place and what stood there.
TEST_P(FileProblemCase, SaysWhichFileWhichValueAndWhy) {
    const ProblemCase& c = GetParam();
    EXPECT_EQ(FileProblemText(c.language, ProblemOf(c.data)), QString::fromUtf8(c.expected));
}

// The numbers stand as order, coefficients row by row, then constants. In "2 1 3,5 0 1 1 1" the
// second coefficient is row 1, column 2; in "2 1 0 0 1 7 1e5000" four coefficients and the
// constant 7 come first, so the last value is the constant of row 2.
INSTANTIATE_TEST_SUITE_P(
    Data, FileProblemCase,
    testing::Values(
        ProblemCase{"Empty", "", Language::English, "The file /d/s.dat is empty: it holds no system."},
        ProblemCase{"OrderThirty", "30 1 2", Language::English,
                    "The file /d/s.dat gives 30 as the number of rows; a system has 2 to 25 rows."},
        ProblemCase{"OrderNoNumber", "x 1 2", Language::English,
                    "In the file /d/s.dat, the number of rows reads \"x\", which is not a number."},
        ProblemCase{
            "CommaCoefficient", "2 1 3,5 0 1 1 1", Language::English,
            "In the file /d/s.dat, the coefficient in row 1, column 2 reads \"3,5\", which is not a number."},
        ProblemCase{
            "OutOfRangeConstant", "2 1 0 0 1 7 1e5000", Language::English,
            "In the file /d/s.dat, the constant of row 2 reads \"1e5000\", a number beyond the range the "
            "program can hold."},
        ProblemCase{
            "CommaCoefficientDutch", "2 1 0 3,5 1 1 1", Language::Dutch,
            "In het bestand /d/s.dat staat bij de coëfficiënt in rij 2, kolom 1 \"3,5\", en dat is geen "
            "getal."},
        ProblemCase{"OrderThirtyDutch", "30", Language::Dutch,
                    "Het bestand /d/s.dat geeft 30 als aantal rijen; een stelsel heeft 2 tot 25 rijen."}),
    [](const testing::TestParamInfo<ProblemCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace kovrin
