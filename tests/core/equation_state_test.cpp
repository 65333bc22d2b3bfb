#include "core/equation_state.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace kovrin {
namespace {

TEST(EquationState, StartsAllZero) {
    const EquationState s;
    EXPECT_EQ(s.FRowCount, 0);
    EXPECT_FALSE(s.FSolved);
    EXPECT_EQ(s.FDeterminant, 0.0L);
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= WorkColumns; ++j) {
            EXPECT_EQ(s.W(i, j), 0.0L);
            EXPECT_FALSE(std::signbit(s.W(i, j)));
        }
    }
}

TEST(EquationState, IndexesFromOneRowMajor) {
    EquationState s;
    s.A(1, 1) = 11;
    s.A(2, 26) = 226;
    s.A(25, 26) = 2526;
    s.W(25, 51) = 2551;
    EXPECT_EQ(s.FMatrix[0][0], 11);
    EXPECT_EQ(s.FMatrix[1][25], 226);
    EXPECT_EQ(s.FMatrix[24][25], 2526);
    EXPECT_EQ(s.FWork[24][50], 2551);
    // Row-major and contiguous: the cell after the last of row 1 is the first of row 2.
    EXPECT_EQ(&s.A(1, 26) + 1, &s.A(2, 1));
}

// A clear must reach the cells beyond the current order too, and write +0.0
// even over a negative zero; it leaves the rest of the state alone.
TEST(EquationState, ClearMatrixClearsEveryCellOnly) {
    EquationState s;
    s.FRowCount = 3;
    s.FSolved = true;
    s.FDeterminant = 5;
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            s.A(i, j) = (i + j) % 2 ? -0.0L : 1.5L * i;
        }
    }
    s.W(2, 2) = 7;
    ClearMatrix(s);
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            EXPECT_EQ(s.A(i, j), 0.0L) << i << "," << j;
            EXPECT_FALSE(std::signbit(s.A(i, j))) << i << "," << j;
        }
    }
    EXPECT_EQ(s.FRowCount, 3);
    EXPECT_TRUE(s.FSolved);
    EXPECT_EQ(s.FDeterminant, 5);
    EXPECT_EQ(s.W(2, 2), 7);
}

// The index checks run wherever the asserts do: in every build without
// NDEBUG, the sanitizer build among them.
TEST(EquationStateDeathTest, IndexOutsideTheArraysStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "the asserts are compiled out (NDEBUG)";
#else
    EquationState state;
    EXPECT_DEATH(state.A(0, 1) = 1, "");
    EXPECT_DEATH(state.A(1, MatrixColumns + 1) = 1, "");
    EXPECT_DEATH(state.W(MaxOrder + 1, 1) = 1, "");
#endif
}

// A new order keeps what a user sees where it was: the coefficients of the
// rows and columns both orders share, each kept row's constant in the new
// constant column, zeros in every other cell (none of the old constants left
// among the coefficients, no coefficient taken for a constant).
std::string OrdersName(const ::testing::TestParamInfo<std::pair<int, int>>& orders) {
    return "From" + std::to_string(orders.param.first) + "To" + std::to_string(orders.param.second);
}

class ChangeOrderCase : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ChangeOrderCase, KeepsCoefficientsAndConstantsApart) {
    const auto [from, to] = GetParam();
    EquationState s;
    s.FRowCount = from;
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            // Cells beyond the order hold leftovers that must not come back.
            s.A(i, j) = (i <= from && j <= from + 1) ? i * 100 + j : -1;
        }
    }
    ChangeOrder(s, to);
    ASSERT_EQ(s.FRowCount, to);
    const int kept = std::min(from, to);
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            Extended expected = 0;
            if (i <= kept && j <= kept) {
                expected = i * 100 + j;
            } else if (i <= kept && j == to + 1) {
                expected = i * 100 + from + 1;
            }
            EXPECT_EQ(s.A(i, j), expected) << "cell " << i << "," << j;
            EXPECT_FALSE(std::signbit(s.A(i, j)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, ChangeOrderCase,
                         ::testing::Values(std::pair{3, 4}, std::pair{3, 2}, std::pair{2, 25},
                                           std::pair{25, 2}, std::pair{5, 5}),
                         OrdersName);

} // namespace
} // namespace kovrin
