/*
 * Checks the sentence that GeneralSolutionWords makes of a solution with free unknowns, of a
 * contradiction and of a default-made solution. Infinite and None build the solutions from numbers
 * given in halves, and Text is handed over as the formatter for each value.
 */
#include "session/general_solution_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovrin {
namespace {

// Whole numbers and halves are all these cases need.
std::vector<Rational> Values(std::vector<long> halves) {
    std::vector<Rational> values;
    for (const long h : halves) {
        // The argument counts halves: -1 becomes -1/2 and 2 becomes 1. The expected texts need 2/2
        // to count as a whole number.
        values.emplace_back(h, 2);
    }
    return values;
}

// A whole number gets a leading blank here, yet the expected sentences have single blanks
// throughout, so the blank must not reach the words.
QString Text(const Rational& value) {
    const QString numerator = QString::fromStdString(value.NumeratorText());
    return value.IsInteger() ? QLatin1Char(' ') + numerator
                             : numerator + QLatin1Char('/') + QString::fromStdString(value.DenominatorText());
}

struct WordsCase {
    const char* name;
    Language language;
    GeneralSolution solution;
    const char* words;
};

// The numbers in free start at 1, and each basis vector belongs to the free unknown at the same
// place. With x0 {-1, 0, 0}, free {2} and basis {-2, 2, 0}, X1 is -1/2 plus -1 times X2, hence "X1
// = -1/2 - X2".
GeneralSolution Infinite(std::vector<long> x0, std::vector<int> free, std::vector<std::vector<long>> basis) {
    GeneralSolution g;
    g.Kind = SolutionKind::Infinite;
    g.Particular = Values(std::move(x0));
    g.Free = std::move(free);
    for (auto& v : basis) {
        g.Basis.push_back(Values(std::move(v)));
    }
    return g;
}

// y holds the factor of each row: {2, -4, 2} means 1, -2 and 1, written "R1 - 2 R2 + R3". With
// reads 2 that sum gives 0 = 1.
GeneralSolution None(std::vector<long> y, long reads) {
    GeneralSolution g;
    g.Kind = SolutionKind::None;
    g.Combination = Values(std::move(y));
    g.Reads = Rational(reads, 2);
    return g;
}

std::ostream& operator<<(std::ostream& os, const WordsCase& c) {
    return os << c.name;
}

class WordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsTest, ReadsAsATextbookWritesIt) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(GeneralSolutionWords(c.solution, c.language, Text).toStdString(), c.words);
}

// With every unknown free nothing is left to express, so the colon part falls away. A zero
// constant is dropped before other terms, as in "X1 = -1/2 X2", but stays when it is all there is,
// as in "X3 = 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, WordsTest,
    ::testing::Values(
        WordsCase{"OneFree", Language::English, Infinite({-1, 0, 0}, {2}, {{-2, 2, 0}}),
                  "X2 is free: X1 = -1/2 - X2, X3 = 0"},
        WordsCase{"TwoFreeDutch", Language::Dutch, Infinite({2, 0, 0}, {2, 3}, {{0, 2, 0}, {-4, 0, 2}}),
                  "X2, X3 zijn vrij: X1 = 1 - 2 X3"},
        WordsCase{"EveryUnknownFree", Language::English, Infinite({0, 0}, {1, 2}, {{2, 0}, {0, 2}}),
                  "X1, X2 are free"},
        WordsCase{"FirstTermNegative", Language::English, Infinite({0, 0}, {2}, {{-1, 2}}),
                  "X2 is free: X1 = -1/2 X2"},
        WordsCase{"Contradiction", Language::English, None({2, -4, 2}, 2), "R1 - 2 R2 + R3 gives 0 = 1"},
        WordsCase{"ContradictionDutch", Language::Dutch, None({0, 2}, -6), "R2 geeft 0 = -3"},
        WordsCase{"UniqueHasNoWords", Language::English, GeneralSolution{}, ""}),
    [](const ::testing::TestParamInfo<WordsCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace kovrin
