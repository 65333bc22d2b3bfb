/*
 * Tests SolveExactly from three sides: against a table of precomputed fractions, against FLINT's
 * own determinant on seeded random matrices, and against Eliminate where 80-bit rounding or range
 * changes the outcome. Table entries pass through Typed into an EquationState, and results are
 * compared as reduced text by way of Text. The closing test covers PredictExactSeconds, which is
 * asked about systems that Spread builds with a chosen range of exponents.
 */
#include "core/elimination.h"
#include "core/exact_solver.h"
#include "core/number_text.h"

#include <flint/fmpq_mat.h>
#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

namespace kovrin {
namespace {

// The expected values come from tests/tools/exact_cases.py (Python's
// fractions), as reduced "p/q" or "p" texts.
struct ExactCase {
    const char* name;
    int order;
    // Stored row by row, N+1 entries to a row: for order 2 the constant of row 2 is at index 1 * 3
    // + 2 = 5.
    std::vector<const char*> entries; // N rows of N coefficients and the constant
    bool regular;
    const char* determinant;
    const char* condition;
    std::vector<const char*> solution;
    std::vector<const char*> inverse;
};

// Must be defined above the suite that reads it: objects in one source file are initialised in the
// order they appear, and ValuesIn copies the cases during that phase.
const ExactCase kCases[] = {
#include "exact_cases.inc"
};

std::string Text(const Rational& value) {
    return value.IsInteger() ? value.NumeratorText() : value.NumeratorText() + "/" + value.DenominatorText();
}

EquationState Typed(const ExactCase& c) {
    EquationState state;
    state.FRowCount = c.order;
    for (int i = 1; i <= c.order; ++i) {
        for (int j = 1; j <= c.order + 1; ++j) {
            const auto value =
                ParseEntry(c.entries[static_cast<std::size_t>((i - 1) * (c.order + 1) + j - 1)], '.');
            EXPECT_TRUE(value.has_value());
            state.A(i, j) = value.value_or(0);
        }
    }
    return state;
}

class SolveExactlyTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(SolveExactlyTest, MatchesIndependentRationalArithmetic) {
    const ExactCase& c = GetParam();
    const ExactSolution exact = SolveExactly(Typed(c));
    ASSERT_EQ(exact.Regular, c.regular);
    // For a singular matrix the regularity flag is the whole result under test; the remaining
    // expectations apply to regular cases.
    if (!c.regular) {
        return;
    }
    EXPECT_EQ(Text(exact.Determinant), c.determinant);
    EXPECT_EQ(Text(exact.Condition), c.condition);
    ASSERT_EQ(exact.Solution.size(), c.solution.size());
    for (std::size_t i = 0; i < c.solution.size(); ++i) {
        // The comparison is textual, so 2/4 would not match an expected 1/2; Reduced brings the
        // fraction to lowest terms first.
        EXPECT_EQ(Text(exact.Solution[i].Reduced()), c.solution[i]) << "x" << i + 1;
    }
    ASSERT_EQ(exact.Inverse.size(), c.inverse.size());
    for (std::size_t k = 0; k < c.inverse.size(); ++k) {
        EXPECT_EQ(Text(exact.Inverse[k].Reduced()), c.inverse[k]) << "inverse element " << k;
        // Looks at the element as returned, before reduction, because reducing would move a minus
        // sign from the denominator to the numerator and hide it.
        EXPECT_GT(fmpz_sgn(fmpq_denref(exact.Inverse[k].Get())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SolveExactlyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExactCase>& param) {
                             return std::string(param.param.name);
                         });

// Returns a reference into the static table, so it stays valid for the whole run. An unknown name
// throws, which GoogleTest reports as a failure of the calling test.
const ExactCase& Named(const std::string& name) {
    for (const ExactCase& c : kCases) {
        if (name == c.name) {
            return c;
        }
    }
    throw std::invalid_argument(name);
}

// The determinant is read off the fraction-free solve's denominator; FLINT
// documents that solve only as A X = B den, so here it is checked against
// fmpq_mat_det on random systems of hundredths, regular ones and ones made
// singular by a last row that is the sum of the first two.
struct DeterminantCase {
    const char* Name;
    int Order;
    // Needs an order of at least 3, because the last row is built from rows 1 and 2 and these must
    // already be filled.
    bool Singular;
    unsigned Seed;
};

class DeterminantTest : public ::testing::TestWithParam<DeterminantCase> {};

TEST_P(DeterminantTest, IsTheDeterminantFlintComputes) {
    const DeterminantCase& c = GetParam();
    std::mt19937 random(c.Seed);
    std::uniform_int_distribution<int> hundredths(-999, 999);
    const int n = c.Order;
    EquationState state;
    state.FRowCount = n;
    fmpq_mat_t reference;
    fmpq_mat_init(reference, n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            int p = hundredths(random);
            // The drawn number is replaced, constant column included. Cells such as 1.23 and 4.56
            // are rounded binary values, so their sum times 100 is rounded back to the whole
            // number 579 to make the dependence exact in hundredths.
            if (c.Singular && i == n) {
                p = static_cast<int>(std::lround(100 * (state.A(1, j) + state.A(2, j))));
            }
            const std::string text = std::to_string(p) + "/100";
            state.A(i, j) = static_cast<Extended>(p) / 100;
            // The reference is N by N and has no place for the constant, on which the determinant
            // does not depend.
            if (j <= n) {
                fmpq_set_str(fmpq_mat_entry(reference, i - 1, j - 1), text.c_str(), 10);
                // Parsing "50/100" leaves the fraction unreduced, while FLINT's arithmetic expects
                // lowest terms.
                fmpq_canonicalise(fmpq_mat_entry(reference, i - 1, j - 1));
            }
        }
    }
    Rational determinant;
    fmpq_mat_det(determinant.Get(), reference);
    fmpq_mat_clear(reference);
    const ExactSolution exact = SolveExactly(state);
    // Regularity is taken from the reference determinant, not from the Singular flag, so a random
    // matrix that happens to be singular is still judged correctly.
    ASSERT_EQ(exact.Regular, fmpq_sgn(determinant.Get()) != 0);
    if (exact.Regular) {
        EXPECT_EQ(Text(exact.Determinant), Text(determinant));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Random, DeterminantTest,
    ::testing::Values(DeterminantCase{"Order2", 2, false, 1}, DeterminantCase{"Order3", 3, false, 2},
                      DeterminantCase{"Order7", 7, false, 3}, DeterminantCase{"Order12", 12, false, 4},
                      DeterminantCase{"Order25", 25, false, 5}, DeterminantCase{"Order25Again", 25, false, 6},
                      DeterminantCase{"SingularOrder3", 3, true, 7},
                      DeterminantCase{"SingularOrder25", 25, true, 8}),
    [](const auto& param) { return std::string(param.param.Name); });

// The cases where the decimals as typed and their 80-bit roundings part ways.
TEST(SolveExactlyEdges, ElimationAndExactDisagreeWhereTheRoundingDecides) {
    // Both solvers get the same state in turn, so the exact verdict depends on the typed entries
    // still being in place after Eliminate. Here rounding leaves a usable pivot although the
    // decimals are singular.
    EquationState tenths = Typed(Named("TenthsSingular"));
    Eliminate(tenths);
    EXPECT_TRUE(tenths.FSolved);
    EXPECT_FALSE(SolveExactly(tenths).Regular);

    // The opposite case: the rounded values cancel to a zero pivot while the decimals themselves
    // are regular.
    EquationState third = Typed(Named("RoundedThirdMakesPivotZero"));
    Eliminate(third);
    EXPECT_FALSE(third.FSolved);
    EXPECT_TRUE(SolveExactly(third).Regular);

    // Fractions have no exponent range, so entries that overflow the 80-bit elimination are still
    // solved exactly.
    EquationState huge = Typed(Named("Diagonal1E3000"));
    EXPECT_THROW(Eliminate(huge), FloatingPointOverflow);
    EXPECT_TRUE(SolveExactly(huge).Regular);
}

TEST(SolveExactlyEdges, ZeroAndNegativeZeroStandForZero) {
    // The equations are x2 = 2 and x1 = 0, with determinant 0 * 0 - 1 * 1 = -1. The negative zeros
    // must leave no trace, neither as a sign nor as "-0".
    EquationState state;
    state.FRowCount = 2;
    state.A(1, 1) = -0.0L;
    state.A(1, 2) = 1;
    state.A(2, 1) = 1;
    state.A(2, 2) = 0;
    state.A(1, 3) = 2;
    state.A(2, 3) = -0.0L;
    const ExactSolution exact = SolveExactly(state);
    ASSERT_TRUE(exact.Regular);
    EXPECT_EQ(Text(exact.Determinant), "-1");
    EXPECT_EQ(Text(exact.Solution[0].Reduced()), "0");
    EXPECT_EQ(Text(exact.Solution[1].Reduced()), "2");
}

TEST(SolveExactlyEdges, DenormalFirstPivotIsItsShortestDecimal) {
    EquationState state;
    state.FRowCount = 2;
    // A denormal keeps few significant bits and its binary value is not a power of ten. The
    // expected 1 followed by 4940 zeros comes out only if the cell is read as the decimal 1E-4940.
    // That quotient is also beyond the largest Extended, about 1.19E4932.
    state.A(1, 1) = *ParseEntry("1E-4940", '.');
    state.A(2, 2) = 1;
    state.A(1, 3) = 1;
    state.A(2, 3) = 1;
    EXPECT_THROW(Eliminate(state), FloatingPointOverflow);
    const ExactSolution exact = SolveExactly(state);
    ASSERT_TRUE(exact.Regular);
    EXPECT_EQ(Text(exact.Solution[0].Reduced()), "1" + std::string(4940, '0'));
}

// Orders of magnitude spanned decide the cost, far more than the digits.
EquationState Spread(int n, int orders) {
    EquationState state;
    state.FRowCount = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            // Scatters the exponents without randomness, from -orders/2 up to orders - orders/2.
            // For i = j = 1 and orders = 100 it is 740 % 101 - 50 = -17; with orders = 0 it is 0
            // throughout.
            const int exponent = (i * 7 + j * 13) * 37 % (orders + 1) - orders / 2;
            state.A(i, j) = *ParseEntry("1.23457E" + std::to_string(exponent), '.');
        }
    }
    return state;
}

TEST(PredictExactSeconds, CutsOffWhereTheSpreadMakesItCostly) {
    EXPECT_LT(PredictExactSeconds(Spread(25, 0)), 0.05);
    EXPECT_LT(PredictExactSeconds(Spread(25, 100)), 0.3);
    EXPECT_LT(PredictExactSeconds(Spread(25, 100)), ExactBudgetSeconds);
    EXPECT_GT(PredictExactSeconds(Spread(25, 1200)), ExactBudgetSeconds);
    // Order 2 stays within the budget even across 6000 orders of magnitude, so spread alone must
    // not trigger the cutoff; the next line requires the estimate to grow with the order at equal
    // spread.
    EXPECT_LT(PredictExactSeconds(Spread(2, 6000)), ExactBudgetSeconds);
    EXPECT_GT(PredictExactSeconds(Spread(25, 300)), PredictExactSeconds(Spread(10, 300)));
}

} // namespace
} // namespace kovrin
