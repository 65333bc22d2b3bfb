#include "core/condition_number.h"
#include "core/elimination.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace kovrin {
namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

struct ConditionCase {
    const char* name;
    std::vector<std::vector<Extended>> a;
    Extended expected;
    Extended tolerance; // relative
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.name;
}

const ConditionCase kConditions[] = {
    {"Identity", {{1, 0}, {0, 1}}, 1, 0},
    // ||A|| = 4 (row 2: 1 + 3), ||inverse|| = 0.8 (row 1: 0.6 + 0.2).
    {"TwoByTwo", {{2, 1}, {1, 3}}, 3.2L, 1e-18L},
    // The norms take absolute values: ||A|| = 2, the inverse is A / 2.
    {"SignsIgnored", {{1, -1}, {-1, -1}}, 2, 0},
    // Rows, not columns: ||A|| = 11 from row 2, ||inverse|| = 11 / 10 from row 2
    // of the inverse ((1, 0), (-10, 1)).
    {"RowSums", {{1, 0}, {10, 1}}, 121, 0},
    {"ExchangedRows", {{0, 1}, {1, 0}}, 1, 0},
    // The scale does not matter: ((1, 1), (0, 1)) has 2 * 2 as well.
    {"LargeButWellConditioned", {{1e2000L, 1e2000L}, {0, 1e2000L}}, 4, 1e-17L},
    {"LargeNorm", {{1e4000L, 0}, {0, 1}}, 1e4000L, 1e-17L},
    // 1E4000 * 1E4000 lies beyond the Extended range.
    {"BeyondTheRange", {{1e4000L, 0}, {0, 1e-4000L}}, kInfinity, 0},
    // The row sum of A itself overflows.
    {"RowSumOverflows", {{1e4932L, 1e4932L}, {0, 1e-10L}}, kInfinity, 0},
};

class Condition : public testing::TestWithParam<ConditionCase> {};

TEST_P(Condition, IsTheInfinityNormProduct) {
    const ConditionCase& c = GetParam();
    EquationState s;
    s.FRowCount = static_cast<int32_t>(c.a.size());
    for (int i = 1; i <= s.FRowCount; ++i) {
        for (int j = 1; j <= s.FRowCount; ++j) {
            s.A(i, j) = c.a[i - 1][j - 1];
        }
        s.A(i, s.FRowCount + 1) = 1;
    }
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    const EquationState before = s;
    Extended condition = 0;
    EXPECT_NO_THROW(condition = ConditionNumber(s));
    if (std::isinf(c.expected)) {
        EXPECT_EQ(condition, kInfinity);
    } else {
        EXPECT_LE(std::fabs(condition - c.expected), c.tolerance * c.expected) << condition;
    }
    EXPECT_EQ(s.FDeterminant, before.FDeterminant);
}

INSTANTIATE_TEST_SUITE_P(Systems, Condition, testing::ValuesIn(kConditions),
                         [](const testing::TestParamInfo<ConditionCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(Condition, IsInfiniteWithoutASolution) {
    EquationState s;
    s.FRowCount = 2;
    s.A(1, 2) = 1;
    s.A(2, 2) = 2;
    Eliminate(s);
    ASSERT_FALSE(s.FSolved);
    EXPECT_EQ(ConditionNumber(s), kInfinity);
}

} // namespace
} // namespace kovrin
