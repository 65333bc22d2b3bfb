// Eliminate leaves out the updates that cannot change a value; on random
// systems it must agree with the plain full-width loops bit for bit: the same
// outcome, determinant, solution and inverse, and the same workspace after a
// zero column or an overflow stopped the run halfway.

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

enum class Outcome { Solved, NoSolution, Overflow };

Outcome RunOf(EquationState& s, void (*eliminate)(EquationState&)) {
    try {
        eliminate(s);
    } catch (const FloatingPointOverflow&) {
        return Outcome::Overflow;
    }
    return s.FSolved ? Outcome::Solved : Outcome::NoSolution;
}

void Reference(EquationState& s) {
    FullWidthEliminate(s, Pivoting::Threshold);
}

// What the family's systems should reach at least once, so that the
// comparison covers the paths it is meant for.
struct Family {
    const char* name;
    Extended (*cell)(std::mt19937&);
    bool solves;
    bool stopsAtZero;
    bool overflows;
    bool holdsNegativeZeros; // in the inverse or the solution
};

void PrintTo(const Family& f, std::ostream* os) {
    *os << f.name;
}

Extended Uniform(std::mt19937& random) {
    return std::uniform_real_distribution<double>(-1.0, 1.0)(random);
}

// Mostly zeros and small integers of both signs: exact zeros in the inverse,
// negative pivots, singular systems, many exchanges.
Extended SparseInteger(std::mt19937& random) {
    static constexpr Extended values[] = {0, 0, 0, 0, -0.0L, 1, -1, 2, -2, 3, -3, 0.5L};
    return values[std::uniform_int_distribution<int>(0, std::size(values) - 1)(random)];
}

// Magnitudes far apart, so that quotients, products, differences and the
// determinant overflow at every stage of a run.
Extended Scaled(std::mt19937& random) {
    static constexpr int exponents[] = {0, 0, 0, -1000, 1000, -2500, 2500, -4000, 4000, 4931};
    const int e = exponents[std::uniform_int_distribution<int>(0, std::size(exponents) - 1)(random)];
    return Uniform(random) * std::pow(10.0L, e);
}

// Coefficients so small that the inverse reaches the top of the range: the
// runs overflow late, in the constants and the identity part, after exchanges
// have brought the identity columns into use out of order.
Extended NearlyDenormal(std::mt19937& random) {
    static constexpr int exponents[] = {-4928, -4929, -4930, -4931};
    const int e = exponents[std::uniform_int_distribution<int>(0, std::size(exponents) - 1)(random)];
    return Uniform(random) * std::pow(10.0L, e);
}

const Family kFamilies[] = {
    {"Dense", Uniform, true, false, false, false},
    {"SparseInteger", SparseInteger, true, true, false, true},
    {"Scaled", Scaled, true, false, true, true},
    {"NearlyDenormal", NearlyDenormal, true, false, true, true},
};

EquationState RandomSystem(std::mt19937& random, const Family& family) {
    EquationState s;
    s.FRowCount = std::uniform_int_distribution<int>(MinOrder, MaxOrder)(random);
    for (int i = 1; i <= s.FRowCount; ++i) {
        for (int j = 1; j <= s.FRowCount + 1; ++j) {
            s.A(i, j) = family.cell(random);
        }
    }
    return s;
}

bool HoldsNegativeZero(const EquationState& s) {
    for (int i = 1; i <= s.FRowCount; ++i) {
        for (int j = s.FRowCount + 1; j <= 2 * s.FRowCount + 1; ++j) {
            if (s.W(i, j) == 0 && std::signbit(s.W(i, j))) {
                return true;
            }
        }
    }
    return false;
}

class AgainstFullWidth : public testing::TestWithParam<Family> {};

TEST_P(AgainstFullWidth, SameBitsOnRandomSystems) {
    const Family& family = GetParam();
    std::mt19937 random(20261217);
    int outcomes[3] = {};
    bool negativeZeros = false;
    for (int run = 0; run < 400; ++run) {
        EquationState skipping = RandomSystem(random, family);
        EquationState full = skipping;
        const Outcome outcome = RunOf(skipping, Eliminate);
        ASSERT_EQ(outcome, RunOf(full, Reference)) << "run " << run;
        ASSERT_TRUE(SameResults(skipping, full)) << "run " << run << ", N = " << skipping.FRowCount;
        ++outcomes[static_cast<int>(outcome)];
        negativeZeros = negativeZeros || HoldsNegativeZero(full);
    }
    EXPECT_EQ(outcomes[static_cast<int>(Outcome::Solved)] > 0, family.solves);
    EXPECT_EQ(outcomes[static_cast<int>(Outcome::NoSolution)] > 0, family.stopsAtZero);
    EXPECT_EQ(outcomes[static_cast<int>(Outcome::Overflow)] > 0, family.overflows);
    EXPECT_EQ(negativeZeros, family.holdsNegativeZeros);
}

INSTANTIATE_TEST_SUITE_P(Families, AgainstFullWidth, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& f) { return std::string(f.param.name); });

// Runs stopped where a row is half updated while identity columns not yet in
// use lie left of the stopping cell, and hold zeros whose sign the full-width
// loops change.
struct StopCase {
    const char* name;
    std::vector<std::vector<Extended>> a; // coefficients, then the constant
    Outcome outcome;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

const StopCase kStops[] = {
    // After the exchange, the pivot row's quotient 1 / -1E-4940 overflows
    // right of the column of original row 1, which turned into -0 before.
    {"DivisionAfterExchange", {{0, 0, 1, 1}, {0, -1e-4940L, 0, 0}, {1, 0, 0, 1}}, Outcome::Overflow},
    // Row 1, divided by the negative pivot -1, holds -0 in the columns not in
    // use; clearing it at step 2 turns the first of them into +0 before the
    // product -100 * 1E4931 overflows.
    {"ClearingAfterNegativePivot", {{0, 0, 1, 1}, {0, 1e-4931L, 0, 0}, {-1, 100, 0, 1}}, Outcome::Overflow},
    // Stopped by a zero column with -0 left in the columns not in use.
    {"ZeroColumnAfterNegativePivot", {{0, 1, 1, 1}, {0, 2, 2, 1}, {-3, -1, 1, 1}}, Outcome::NoSolution},
    // The negated determinant keeps its value when the product overflows.
    {"DeterminantAfterExchange", {{0, 1e3000L, 1}, {-1e3000L, 0, 1}}, Outcome::Overflow},
};

class StoppedRun : public testing::TestWithParam<StopCase> {};

TEST_P(StoppedRun, LeavesTheWorkspaceOfTheFullWidthLoops) {
    const StopCase& c = GetParam();
    EquationState skipping;
    skipping.FRowCount = static_cast<int32_t>(c.a.size());
    for (int i = 1; i <= skipping.FRowCount; ++i) {
        for (int j = 1; j <= skipping.FRowCount + 1; ++j) {
            skipping.A(i, j) = c.a[i - 1][j - 1];
        }
    }
    EquationState full = skipping;
    EXPECT_EQ(RunOf(skipping, Eliminate), c.outcome);
    EXPECT_EQ(RunOf(full, Reference), c.outcome);
    EXPECT_TRUE(SameResults(skipping, full));
    EXPECT_TRUE(HoldsNegativeZero(full) || c.outcome == Outcome::Overflow);
}

INSTANTIATE_TEST_SUITE_P(Systems, StoppedRun, testing::ValuesIn(kStops),
                         [](const testing::TestParamInfo<StopCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace kovrin
