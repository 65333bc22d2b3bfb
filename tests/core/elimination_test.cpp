#include "core/elimination.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace kovrin {
namespace {

using Matrix = std::vector<std::vector<Extended>>;

// Loads a system into a fresh state: coefficients row by row, then the constants.
EquationState System(const Matrix& a, const std::vector<Extended>& b) {
    EquationState s;
    s.FRowCount = static_cast<int32_t>(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < a.size(); ++j) {
            s.A(int(i) + 1, int(j) + 1) = a[i][j];
        }
        s.A(int(i) + 1, int(a.size()) + 1) = b[i];
    }
    return s;
}

// EXPECT_NEAR goes through double, which cannot hold 1E3000: compare in Extended.
testing::AssertionResult Close(Extended actual, Extended expected, Extended tolerance) {
    if (std::fabs(actual - expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "actual " << actual << ", expected " << expected;
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

Extended Solution(const EquationState& s, int i) {
    return s.W(i, s.FRowCount + 1);
}
Extended Inverse(const EquationState& s, int i, int j) {
    return s.W(i, s.FRowCount + 1 + j);
}

struct SolvedCase {
    const char* name;
    Matrix a;
    std::vector<Extended> b;
    std::vector<Extended> x;
    Matrix inverse;
    Extended determinant;
    Extended tolerance; // 0: the results must be exact
};

void PrintTo(const SolvedCase& c, std::ostream* os) {
    *os << c.name;
}

const SolvedCase kSolved[] = {
    {"TwoByTwo", {{2, 1}, {1, 3}}, {3, 5}, {0.8L, 1.4L}, {{0.6L, -0.2L}, {-0.2L, 0.4L}}, 5, 1e-18L},
    {"Identity", {{1, 0}, {0, 1}}, {5, 7}, {5, 7}, {{1, 0}, {0, 1}}, 1, 0},
    {"ThreeByThree",
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}},
     {6, 15, 25},
     {1, 1, 1},
     {{-2.0L / 3, -4.0L / 3, 1}, {-2.0L / 3, 11.0L / 3, -2}, {1, -2, 1}},
     -3,
     1e-17L},
    // Underflow is silent: the determinant vanishes, the solution is still there.
    {"DeterminantUnderflows",
     {{1e-3000L, 0}, {0, 1e-3000L}},
     {1, 1},
     {1e3000L, 1e3000L},
     {{1e3000L, 0}, {0, 1e3000L}},
     0,
     1e2982L},
};

class EliminateSolved : public testing::TestWithParam<SolvedCase> {};

TEST_P(EliminateSolved, GivesSolutionInverseAndDeterminant) {
    const SolvedCase& c = GetParam();
    EquationState s = System(c.a, c.b);
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    const int n = s.FRowCount;
    EXPECT_TRUE(Close(s.FDeterminant, c.determinant, c.tolerance));
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(Close(Solution(s, i), c.x[i - 1], c.tolerance)) << "x" << i;
        for (int j = 1; j <= n; ++j) {
            EXPECT_TRUE(Close(Inverse(s, i, j), c.inverse[i - 1][j - 1], c.tolerance)) << i << "," << j;
            // The reduced part is the identity, exactly.
            EXPECT_EQ(s.W(i, j), i == j ? 1.0L : 0.0L) << i << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, EliminateSolved, testing::ValuesIn(kSolved), CaseName<SolvedCase>);

struct UnsolvedCase {
    const char* name;
    Matrix a;
};

void PrintTo(const UnsolvedCase& c, std::ostream* os) {
    *os << c.name;
}

const UnsolvedCase kUnsolved[] = {
    // Every candidate of the first column is zero.
    {"ZeroFirstColumn", {{0, 1}, {0, 1}}},
    {"SecondPivotExactlyZero", {{1, 2}, {2, 4}}},
    {"ThirdPivotExactlyZero", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    // -0.0 compares equal to zero.
    {"NegativeZeroPivot", {{-0.0L, 1}, {-0.0L, 1}}},
    {"AllZero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

class EliminateUnsolved : public testing::TestWithParam<UnsolvedCase> {};

TEST_P(EliminateUnsolved, ReportsNoSolution) {
    EquationState s = System(GetParam().a, std::vector<Extended>(GetParam().a.size(), 1));
    s.FSolved = true;
    EXPECT_NO_THROW(Eliminate(s));
    EXPECT_FALSE(s.FSolved);
}

INSTANTIATE_TEST_SUITE_P(Systems, EliminateUnsolved, testing::ValuesIn(kUnsolved), CaseName<UnsolvedCase>);

// Rounding of the decimal inputs leaves a tiny second pivot, which is accepted.
TEST(Eliminate, TinyPivotLeftByRoundingIsAccepted) {
    EquationState s = System({{0.1L, 0.3L}, {0.3L, 0.9L}}, {1, 1});
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    EXPECT_LT(s.FDeterminant, 0);
    EXPECT_GT(std::fabs(s.FDeterminant), 1e-22L);
    EXPECT_LT(std::fabs(s.FDeterminant), 1e-20L);
    EXPECT_GT(std::fabs(Solution(s, 1)), 1e18L);
}

TEST(Eliminate, OrderTwentyFiveIdentity) {
    EquationState s;
    s.FRowCount = MaxOrder;
    for (int i = 1; i <= MaxOrder; ++i) {
        s.A(i, i) = 1;
        s.A(i, MaxOrder + 1) = i;
    }
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    EXPECT_EQ(s.FDeterminant, 1);
    for (int i = 1; i <= MaxOrder; ++i) {
        EXPECT_EQ(Solution(s, i), i);
        for (int j = 1; j <= MaxOrder; ++j) {
            EXPECT_EQ(Inverse(s, i, j), i == j ? 1 : 0);
        }
    }
}

// Bit-level equality, so that a -0.0 against +0.0 or a last-bit difference shows.
bool SameBits(const EquationState& x, const EquationState& y) {
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= WorkColumns; ++j) {
            const Extended a = x.W(i, j), b = y.W(i, j);
            if (std::memcmp(&a, &b, 10) != 0) {
                return false;
            }
        }
    }
    const Extended d1 = x.FDeterminant, d2 = y.FDeterminant;
    return std::memcmp(&d1, &d2, 10) == 0;
}

TEST(Eliminate, RunningTwiceGivesTheSameBits) {
    EquationState s;
    s.FRowCount = 7;
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 8; ++j) {
            s.A(i, j) = 1.0L / (i + j - 1) + (i == j ? 3 : 0);
        }
    }
    Eliminate(s);
    const EquationState first = s;
    Eliminate(s);
    EXPECT_TRUE(s.FSolved);
    EXPECT_TRUE(SameBits(first, s));
}

// Rows beyond N and columns beyond 2N+1 of the workspace keep older values.
TEST(Eliminate, LeavesTheRestOfTheWorkspaceAlone) {
    EquationState s = System({{2, 1}, {1, 3}}, {3, 5});
    s.W(1, 6) = 42;
    s.W(3, 1) = 43;
    s.W(25, 51) = 44;
    Eliminate(s);
    EXPECT_EQ(s.W(1, 6), 42);
    EXPECT_EQ(s.W(3, 1), 43);
    EXPECT_EQ(s.W(25, 51), 44);
}

struct OverflowCase {
    const char* name;
    Matrix a;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

const OverflowCase kOverflow[] = {
    // The determinant overflows at the second pivot, although x and the inverse would fit.
    {"DeterminantProduct", {{1e3000L, 0}, {0, 1e3000L}}},
    // A denormal pivot is not zero; dividing the identity part's 1 by it overflows.
    {"DenormalPivotQuotient", {{1e-4940L, 0}, {0, 1}}},
    // The multiply-and-subtract of the second row overflows: in the product
    // 2 * 1E4932, and in the difference 6E4931 - (-6E4931).
    {"ClearingProduct", {{1, 1e4932L}, {2, 1}}},
    {"ClearingDifference", {{1, 6e4931L}, {-1, 6e4931L}}},
};

class EliminateOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(EliminateOverflow, ThrowsAndLeavesNoResult) {
    EquationState s = System(GetParam().a, {1, 1});
    s.FSolved = true;
    try {
        Eliminate(s);
        FAIL() << "no overflow";
    } catch (const FloatingPointOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_FALSE(s.FSolved);
    EXPECT_TRUE(std::isfinite(s.FDeterminant));
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 5; ++j) {
            EXPECT_TRUE(std::isfinite(s.W(i, j))) << i << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, EliminateOverflow, testing::ValuesIn(kOverflow), CaseName<OverflowCase>);

// The cell that would receive the overflowing result keeps its previous value.
TEST(Eliminate, OverflowingCellKeepsItsValue) {
    EquationState s = System({{1e-4940L, 0}, {0, 1}}, {1, 1});
    EXPECT_THROW(Eliminate(s), FloatingPointOverflow);
    // Pivot row 1: column 1 becomes exactly 1, column 2 (0) stays 0, column 3
    // (the constant 1) overflows and keeps 1.
    EXPECT_EQ(s.W(1, 1), 1.0L);
    EXPECT_EQ(s.W(1, 2), 0.0L);
    EXPECT_EQ(s.W(1, 3), 1.0L);
    EXPECT_EQ(s.FDeterminant, 1e-4940L);
}

TEST(Eliminate, DeterminantKeepsItsValueOnOverflow) {
    EquationState s = System({{1e3000L, 0}, {0, 1e3000L}}, {1, 1});
    EXPECT_THROW(Eliminate(s), FloatingPointOverflow);
    EXPECT_EQ(s.FDeterminant, 1e3000L);
}

} // namespace
} // namespace kovrin
