// What the row exchange changes and what it must leave alone: systems that the
// diagonal pivots failed now solved to within a few units of the last place,
// systems the diagonal pivots handle keeping their results bit for bit,
// singular systems still unsolved, and a Hilbert matrix within the accuracy its
// condition number promises.

#include "core/condition_number.h"
#include "core/elimination.h"
#include "full_width_elimination.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kovrin {
namespace {

using testing_support::FullWidthEliminate;
using testing_support::Pivoting;
using testing_support::SameResults;
using Matrix = std::vector<std::vector<Extended>>;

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

// |actual - expected| in units of the last place of scale, the largest
// magnitude of the quantity the value belongs to (the solution, the inverse),
// since an element that is small by cancellation carries the error of the rest.
testing::AssertionResult WithinUlps(Extended actual, Extended expected, Extended scale, int ulps) {
    const Extended unit = std::nextafter(scale, std::numeric_limits<Extended>::infinity()) - scale;
    if (std::fabs(actual - expected) <= ulps * unit) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "actual " << actual << ", expected " << expected << " ("
                                       << std::fabs(actual - expected) / unit << " ulps)";
}

Extended LargestMagnitude(const std::vector<Extended>& values) {
    Extended largest = 0;
    for (Extended v : values) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// The systems the diagonal pivots got wrong. Expected values are the exact
// answers of the stored system (its decimal inputs already rounded to Extended),
// rounded to Extended.
struct MendedCase {
    const char* name;
    Matrix a;
    std::vector<Extended> b;
    std::vector<Extended> x;
    Matrix inverse;
    Extended determinant;
    int ulps; // the allowed error; more for a larger condition number
};

void PrintTo(const MendedCase& c, std::ostream* os) {
    *os << c.name;
}

const Extended kTwoToMinus70 = std::ldexp(1.0L, -70);

const MendedCase kMended[] = {
    // A zero first pivot: the diagonal run said "No solution".
    {"ZeroFirstPivot", {{0, 1}, {1, 0}}, {1, 2}, {2, 1}, {{0, 1}, {1, 0}}, -1, 0},
    // A zero second pivot, with a non-zero candidate below it.
    {"ZeroSecondPivot",
     {{1, 1, 1}, {1, 1, 2}, {1, 2, 3}},
     {3, 4, 6},
     {1, 1, 1},
     {{1, 1, -1}, {1, -2, 1}, {-1, 1, 0}},
     -1,
     0},
    // A tiny first pivot: the diagonal run gave x = (0, 1).
    {"TinyFirstPivot", {{kTwoToMinus70, 1}, {1, 1}}, {1, 2}, {1, 1}, {{-1, 1}, {1, -kTwoToMinus70}}, -1, 1},
    // The second pivot is a rounding leftover of about 1E-20: the diagonal run
    // gave x = (4, 0, 1). Its condition number is 38.
    {"RoundingLeftoverPivot",
     {{0.1L, 0.3L, 1}, {0.3L, 0.9L, 2}, {0.2L, 0.1L, 0.5L}},
     {1.4L, 3.2L, 0.8L},
     {0x8000000000000002p-63L, 0x8000000000000003p-63L, 0xfffffffffffffffdp-64L},
     {{-0xa000000000000001p-61L, 0x8000000000000002p-63L, 0xbfffffffffffffffp-61L},
      {-0xa000000000000001p-61L, 0xc000000000000002p-62L, -0x8000000000000002p-62L},
      {0xc000000000000001p-62L, -0x8000000000000001p-63L, 0xb000000000000002p-126L}},
     -0xcccccccccccccccbp-68L,
     16},
};

class RowExchange : public testing::TestWithParam<MendedCase> {};

TEST_P(RowExchange, SolvesWhatTheDiagonalPivotsCouldNot) {
    const MendedCase& c = GetParam();
    EquationState s = System(c.a, c.b);
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    const int n = s.FRowCount;
    EXPECT_TRUE(WithinUlps(s.FDeterminant, c.determinant, std::fabs(c.determinant), c.ulps));
    const Extended xScale = LargestMagnitude(c.x);
    Extended inverseScale = 0;
    for (const auto& row : c.inverse) {
        inverseScale = std::max(inverseScale, LargestMagnitude(row));
    }
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(WithinUlps(s.W(i, n + 1), c.x[i - 1], xScale, c.ulps)) << "x" << i;
        for (int j = 1; j <= n; ++j) {
            EXPECT_TRUE(WithinUlps(s.W(i, n + 1 + j), c.inverse[i - 1][j - 1], inverseScale, c.ulps))
                << i << "," << j;
            EXPECT_EQ(s.W(i, j), i == j ? 1.0L : 0.0L) << i << "," << j;
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            EXPECT_EQ(s.A(i, j), j <= n ? c.a[i - 1][j - 1] : c.b[i - 1]) << "A is never changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, RowExchange, testing::ValuesIn(kMended), CaseName<MendedCase>);

struct KeptCase {
    const char* name;
    EquationState state;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

EquationState Random(int n, unsigned seed, Extended diagonal, bool upper, bool lower) {
    EquationState s;
    s.FRowCount = n;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            const bool kept = j > n || i == j || (j > i && upper) || (j < i && lower);
            s.A(i, j) = kept ? value(random) + (i == j ? diagonal : 0) : 0;
        }
    }
    return s;
}

// Every diagonal pivot is at least a tenth of the largest candidate below it.
const KeptCase kKept[] = {
    {"TwoByTwo", System({{2, 1}, {1, 3}}, {3, 5})},
    {"Identity", System({{1, 0}, {0, 1}}, {5, 7})},
    {"ThreeByThree", System({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, {6, 15, 25})},
    {"TinyPivotLeftByRounding", System({{0.1L, 0.3L}, {0.3L, 0.9L}}, {1, 1})},
    {"DeterminantUnderflows", System({{1e-3000L, 0}, {0, 1e-3000L}}, {1, 1})},
    {"NegativePivots", System({{-4, 1, 2}, {1, -5, 1}, {2, 1, -6}}, {1, 2, 3})},
    {"DiagonallyDominant25", Random(25, 1, 25, true, true)},
    {"DiagonallyDominant10", Random(10, 2, -10, true, true)},
    // Triangular: the candidates below the diagonal are zero until reduced.
    {"UpperTriangular25", Random(25, 3, 0, true, false)},
    {"LowerTriangular12", Random(12, 4, 2, false, true)},
    {"ModestPivots", System({{1, 3, 0}, {9, 1, 2}, {0, 8, 1}}, {1, 1, 1})},
    // Ten times the diagonal equals the largest candidate: not below it.
    {"ExactlyATenth", System({{1, 2}, {10, 1}}, {1, 1})},
    // Ten times the diagonal is beyond the range: compared, not an error.
    {"HugeDiagonal", System({{1e4932L, 0}, {1, 1}}, {1, 1})},
};

class NoExchange : public testing::TestWithParam<KeptCase> {};

TEST_P(NoExchange, KeepsTheDiagonalResultsBitForBit) {
    EquationState s = GetParam().state;
    EquationState diagonal = s;
    Eliminate(s);
    FullWidthEliminate(diagonal, Pivoting::Diagonal);
    ASSERT_TRUE(diagonal.FSolved);
    EXPECT_TRUE(SameResults(s, diagonal));
}

INSTANTIATE_TEST_SUITE_P(Systems, NoExchange, testing::ValuesIn(kKept), CaseName<KeptCase>);

struct SingularCase {
    const char* name;
    Matrix a;
};

void PrintTo(const SingularCase& c, std::ostream* os) {
    *os << c.name;
}

const SingularCase kSingular[] = {
    {"ZeroFirstColumn", {{0, 1}, {0, 2}}},
    // -0.0 is a zero candidate like +0.0.
    {"NegativeZeroColumn", {{-0.0L, 1}, {+0.0L, 2}}},
    {"DependentRows", {{1, 2}, {2, 4}}},
    {"ThirdPivotExactlyZero", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    {"DependentRowsAfterExchanges", {{1, 1, 1}, {20, 20, 20}, {1, 2, 3}}},
    {"ZeroSecondColumnBelow", {{0, 1, 1}, {1, 1, 1}, {2, 2, 2}}},
    {"AllZero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

class Singular : public testing::TestWithParam<SingularCase> {};

TEST_P(Singular, StillHasNoSolution) {
    EquationState s = System(GetParam().a, std::vector<Extended>(GetParam().a.size(), 1));
    s.FSolved = true;
    EXPECT_NO_THROW(Eliminate(s));
    EXPECT_FALSE(s.FSolved);
}

INSTANTIATE_TEST_SUITE_P(Systems, Singular, testing::ValuesIn(kSingular), CaseName<SingularCase>);

// The Hilbert matrix's inverse has integer elements with a closed form.
Extended HilbertInverse(int n, int i, int j) {
    auto binomial = [](int top, int k) {
        Extended result = 1;
        for (int t = 1; t <= k; ++t) {
            result = result * (top - k + t) / t; // exact: each partial product is a binomial
        }
        return result;
    };
    const Extended sign = (i + j) % 2 == 0 ? 1 : -1;
    const Extended c = binomial(i + j - 2, i - 1);
    return sign * (i + j - 1) * binomial(n + i - 1, n - j) * binomial(n + j - 1, n - i) * c * c;
}

TEST(RowExchange, HilbertInverseWithinTheConditionBound) {
    constexpr int n = 10;
    EquationState s;
    s.FRowCount = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            s.A(i, j) = 1.0L / (i + j - 1);
        }
        s.A(i, n + 1) = 1;
    }
    Eliminate(s);
    ASSERT_TRUE(s.FSolved);
    const Extended condition = ConditionNumber(s);
    // The exact condition number of the order-10 Hilbert matrix is 3.5354E13.
    EXPECT_GT(condition, 3.53e13L);
    EXPECT_LT(condition, 3.54e13L);
    Extended inverseNorm = 0;
    Extended errorNorm = 0;
    for (int i = 1; i <= n; ++i) {
        Extended rowSum = 0;
        Extended errorSum = 0;
        for (int j = 1; j <= n; ++j) {
            const Extended exact = HilbertInverse(n, i, j);
            rowSum += std::fabs(exact);
            errorSum += std::fabs(s.W(i, n + 1 + j) - exact);
        }
        inverseNorm = std::max(inverseNorm, rowSum);
        errorNorm = std::max(errorNorm, errorSum);
    }
    // Rounding the inputs alone moves the inverse by about condition * u
    // relative; the elimination adds a small multiple of that.
    const Extended u = std::numeric_limits<Extended>::epsilon() / 2;
    EXPECT_LT(errorNorm / inverseNorm, n * condition * u);
    EXPECT_GT(errorNorm, 0) << "the rounded Hilbert matrix cannot give the exact inverse";
}

} // namespace
} // namespace kovrin
