/*
 * Checks the recorded steps of a Gauss-Jordan elimination. ExactSteps and FloatSteps both turn an
 * EquationState into a StepRecord: the row operations in order, the matrix [A | b | I] as it stood
 * after each one, and an outcome that tells how the run ended. The exact steps are held against
 * solutions worked by hand and against FLINT's solver and inverse; the 80-bit steps must agree
 * with Eliminate bit for bit, in the workspace and in the determinant. The last tests request a
 * stop from the progress callback and expect no record at all.
 */
#include "core/elimination.h"
#include "core/elimination_steps.h"

#include <flint/fmpq_mat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

namespace kovrin {
namespace {

using Kind = OperationKind;

// One row operation of a worked solution. Scale divides Row by the factor, and Add adds the factor
// times Other to Row. In NoExchange, {Scale, 1, 0, 2, 1} divides row 1 by its pivot 2, and {Add,
// 2, 1, 3, 1} then clears the -3 in row 2 with -3 + 3 * 1.
struct ExpectedOperation {
    OperationKind Op;
    int Row;
    int Other; // swap: the other row; add: the row added from
    // The sign of the factor sits here, as the denominator is unsigned. A swap has no factor; the
    // table writes 0 and 1 for it, and they are not compared.
    long Numerator;
    unsigned long Denominator;
};

struct TextbookCase {
    std::string Name;
    std::vector<std::vector<long>> Augmented; // [A | b]
    std::vector<ExpectedOperation> Operations;
    StepEnd End;
    // 0 when the system is solved, otherwise the first column that had no pivot.
    // MiddleColumnPassedOver expects 2 although the run goes on and takes a pivot in column 3.
    int EndColumn;
    // The last matrix [A | b | I], row after row, as {numerator, denominator}.
    std::vector<std::vector<std::pair<long, unsigned long>>> Last;
};

// The order n is the number of rows, so each row must hold n + 1 numbers: the coefficients, then
// the constant. The state counts rows and columns from 1 and the vectors from 0, hence the i - 1
// and j - 1.
EquationState SystemOf(const std::vector<std::vector<long>>& augmented) {
    EquationState state;
    state.FRowCount = static_cast<int>(augmented.size());
    for (int i = 1; i <= state.FRowCount; ++i) {
        for (int j = 1; j <= state.FRowCount + 1; ++j) {
            state.A(i, j) =
                static_cast<Extended>(augmented[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)]);
        }
    }
    return state;
}

class TextbookSteps : public testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookSteps, ExactStepsAreThoseWorkedByHand) {
    const TextbookCase& c = GetParam();
    // The result is an optional because a run can be called off. No stop is passed in here, so the
    // value is taken without a check.
    const StepRecord<Quotient> record = *ExactSteps(SystemOf(c.Augmented));
    // Fatal on a mismatch: the loop below indexes Operations by the record's step numbers and
    // would read past the end of a shorter list.
    ASSERT_EQ(record.StepCount(), static_cast<int>(c.Operations.size()));
    for (int s = 1; s <= record.StepCount(); ++s) {
        const ExpectedOperation& expected = c.Operations[static_cast<size_t>(s - 1)];
        const RowOperation<Quotient>& op = record.Operation(s);
        EXPECT_EQ(op.Kind, expected.Op) << "step " << s;
        EXPECT_EQ(op.Row, expected.Row) << "step " << s;
        // A division concerns one row alone, so the 0 the table gives as its Other is only a
        // filler.
        if (expected.Op != Kind::Scale) {
            EXPECT_EQ(op.Other, expected.Other) << "step " << s;
        }
        if (expected.Op != Kind::Swap) {
            EXPECT_EQ(op.Factor.Reduced(), Rational(expected.Numerator, expected.Denominator))
                << "step " << s;
        }
    }
    EXPECT_EQ(record.Outcome().End, c.End);
    EXPECT_EQ(record.Outcome().Column, c.EndColumn);
    // Cell takes a step number first, and step s is the matrix after s operations, so the last
    // number selects the final matrix. At order 3 it has 7 columns: three for A, one for b, and
    // three that start as the identity and end as the inverse when the system is solved.
    const int last = record.StepCount();
    for (int i = 1; i <= record.Order(); ++i) {
        for (int j = 1; j <= record.Width(); ++j) {
            const auto& [numerator, denominator] =
                c.Last[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
            EXPECT_EQ(record.Cell(last, i, j).Reduced(), Rational(numerator, denominator))
                << "row " << i << " col " << j;
        }
    }
}

// Worked out with pencil and paper: the pivot is exchanged only when it is
// zero, for the first row below that has a non-zero value.
INSTANTIATE_TEST_SUITE_P(
    Hand, TextbookSteps,
    testing::Values(TextbookCase{"NoExchange",
                                 {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}},
                                 {{Kind::Scale, 1, 0, 2, 1},
                                  {Kind::Add, 2, 1, 3, 1},
                                  {Kind::Add, 3, 1, 2, 1},
                                  {Kind::Scale, 2, 0, 1, 2},
                                  {Kind::Add, 1, 2, -1, 2},
                                  {Kind::Add, 3, 2, -2, 1},
                                  {Kind::Scale, 3, 0, -1, 1},
                                  {Kind::Add, 1, 3, 1, 1},
                                  {Kind::Add, 2, 3, -1, 1}},
                                 StepEnd::Solved,
                                 0,
                                 {{{1, 1}, {0, 1}, {0, 1}, {2, 1}, {4, 1}, {3, 1}, {-1, 1}},
                                  {{0, 1}, {1, 1}, {0, 1}, {3, 1}, {-2, 1}, {-2, 1}, {1, 1}},
                                  {{0, 1}, {0, 1}, {1, 1}, {-1, 1}, {5, 1}, {4, 1}, {-1, 1}}}},
                    TextbookCase{"ZeroFirstPivot",
                                 {{0, 2, 1, 3}, {1, 1, 1, 6}, {2, 1, 0, 4}},
                                 {{Kind::Swap, 1, 2, 0, 1},
                                  {Kind::Add, 3, 1, -2, 1},
                                  {Kind::Scale, 2, 0, 2, 1},
                                  {Kind::Add, 1, 2, -1, 1},
                                  {Kind::Add, 3, 2, 1, 1},
                                  {Kind::Scale, 3, 0, -3, 2},
                                  {Kind::Add, 1, 3, -1, 2},
                                  {Kind::Add, 2, 3, -1, 2}},
                                 StepEnd::Solved,
                                 0,
                                 {{{1, 1}, {0, 1}, {0, 1}, {7, 3}, {-1, 3}, {1, 3}, {1, 3}},
                                  {{0, 1}, {1, 1}, {0, 1}, {-2, 3}, {2, 3}, {-2, 3}, {1, 3}},
                                  {{0, 1}, {0, 1}, {1, 1}, {13, 3}, {-1, 3}, {4, 3}, {-2, 3}}}},
                    TextbookCase{"ZeroPivotFoundLater",
                                 {{1, 2, 3, 6}, {2, 4, 1, 7}, {3, 5, 2, 10}},
                                 {{Kind::Add, 2, 1, -2, 1},
                                  {Kind::Add, 3, 1, -3, 1},
                                  {Kind::Swap, 2, 3, 0, 1},
                                  {Kind::Scale, 2, 0, -1, 1},
                                  {Kind::Add, 1, 2, -2, 1},
                                  {Kind::Scale, 3, 0, -5, 1},
                                  {Kind::Add, 1, 3, 11, 1},
                                  {Kind::Add, 2, 3, -7, 1}},
                                 StepEnd::Solved,
                                 0,
                                 {{{1, 1}, {0, 1}, {0, 1}, {1, 1}, {-3, 5}, {-11, 5}, {2, 1}},
                                  {{0, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 5}, {7, 5}, {-1, 1}},
                                  {{0, 1}, {0, 1}, {1, 1}, {1, 1}, {2, 5}, {-1, 5}, {0, 1}}}},
                    TextbookCase{"Singular",
                                 {{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 1}},
                                 {{Kind::Add, 2, 1, -2, 1},
                                  {Kind::Add, 3, 1, -1, 1},
                                  {Kind::Swap, 2, 3, 0, 1},
                                  {Kind::Scale, 2, 0, -1, 1},
                                  {Kind::Add, 1, 2, -2, 1}},
                                 StepEnd::Infinite,
                                 3,
                                 {{{1, 1}, {0, 1}, {-1, 1}, {1, 1}, {-1, 1}, {0, 1}, {2, 1}},
                                  {{0, 1}, {1, 1}, {2, 1}, {0, 1}, {1, 1}, {0, 1}, {-1, 1}},
                                  {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {-2, 1}, {1, 1}, {0, 1}}}},
                    // Column 2 has no pivot: it is passed over and column 3
                    // takes its pivot from row 2; row 3 then reads 0 = 1.
                    TextbookCase{"MiddleColumnPassedOver",
                                 {{1, 2, 1, 1}, {2, 4, 3, 3}, {1, 2, 2, 3}},
                                 {{Kind::Add, 2, 1, -2, 1},
                                  {Kind::Add, 3, 1, -1, 1},
                                  {Kind::Add, 1, 2, -1, 1},
                                  {Kind::Add, 3, 2, -1, 1}},
                                 StepEnd::Inconsistent,
                                 2,
                                 {{{1, 1}, {2, 1}, {0, 1}, {0, 1}, {3, 1}, {-1, 1}, {0, 1}},
                                  {{0, 1}, {0, 1}, {1, 1}, {1, 1}, {-2, 1}, {1, 1}, {0, 1}},
                                  {{0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {-1, 1}, {1, 1}}}},
                    TextbookCase{"PivotOfMinusOne",
                                 {{-1, 2, 3}, {4, 5, 6}},
                                 {{Kind::Scale, 1, 0, -1, 1},
                                  {Kind::Add, 2, 1, -4, 1},
                                  {Kind::Scale, 2, 0, 13, 1},
                                  {Kind::Add, 1, 2, 2, 1}},
                                 StepEnd::Solved,
                                 0,
                                 {{{1, 1}, {0, 1}, {-3, 13}, {-5, 13}, {2, 13}},
                                  {{0, 1}, {1, 1}, {18, 13}, {4, 13}, {1, 13}}}}),
    [](const testing::TestParamInfo<TextbookCase>& param) { return param.param.Name; });

TEST(ExactSteps, EveryStepKeepsTheMatrixItWasGiven) {
    const StepRecord<Quotient> record = *ExactSteps(SystemOf({{0, 2, 1, 3}, {1, 1, 1, 6}, {2, 1, 0, 4}}));
    // Step 0 is the start, step 1 the exchange of rows 1 and 2.
    EXPECT_EQ(record.Cell(0, 1, 2).Reduced(), Rational(2, 1));
    EXPECT_EQ(record.Cell(1, 1, 2).Reduced(), Rational(1, 1));
    EXPECT_EQ(record.Cell(1, 2, 2).Reduced(), Rational(2, 1));
    EXPECT_EQ(record.Cell(1, 2, 5).Reduced(), Rational(1, 1)); // the identity moved with its row
    // Step 2 adds -2 times row 1, which is {1, 1, 1, 6} after the exchange, to row 3: column 1
    // becomes 2 - 2 * 1.
    EXPECT_EQ(record.Cell(2, 3, 1).Reduced(), Rational(0, 1));
    EXPECT_EQ(record.Cell(2, 3, 4).Reduced(), Rational(-8, 1)); // 4 - 2 * 6
    // Asked after step 2 on purpose: the constant of row 3 must still be the 4 it was at step 1,
    // not the -8 that the later step made of it.
    EXPECT_EQ(record.Cell(1, 3, 4).Reduced(), Rational(4, 1));
}

TEST(ExactSteps, DecimalsAreTakenAsTheyWereTyped) {
    EquationState state = SystemOf({{1, 0, 0}, {0, 1, 0}});
    // SystemOf takes integers, so the decimals are put in afterwards. Neither 0.1 nor 0.3 is exact
    // in binary, and the quotient of the two stored values is not exactly 3. The expected 3/1
    // comes out only when both are read back as the decimals 1/10 and 3/10.
    state.A(1, 1) = 0.1L;
    state.A(1, 3) = 0.3L;
    const StepRecord<Quotient> record = *ExactSteps(state);
    EXPECT_EQ(record.Cell(record.StepCount(), 1, 3).Reduced(), Rational(3, 1));
}

// --- random systems against FLINT's own solver ---

struct RandomSystem {
    EquationState State;
    bool Singular = false;
};

// Values k / scale for k in -9 scale..9 scale: integers, or decimals whose
// rows need a common denominator.
RandomSystem RandomValues(int n, long scale, unsigned seed) {
    // A fixed seed gives the same system on each run, so a failure can be repeated.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<long> value(-9 * scale, 9 * scale);
    RandomSystem system;
    system.State.FRowCount = n;
    fmpq_mat_t a;
    fmpq_mat_init(a, n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            const long v = value(generator);
            // The state gets the quotient rounded to Extended, the FLINT matrix the fraction
            // itself: v = 37 at scale 100 is stored as the Extended nearest 0.37 and set below as
            // exactly 37/100. The constants in column n + 1 have no place in the determinant and
            // stay out of the matrix.
            system.State.A(i, j) = static_cast<Extended>(v) / static_cast<Extended>(scale);
            if (j <= n) {
                fmpq_set_si(fmpq_mat_entry(a, i - 1, j - 1), v, static_cast<unsigned long>(scale));
            }
        }
    }
    fmpq_t det;
    fmpq_init(det);
    fmpq_mat_det(det, a);
    // Decided by FLINT on the exact fractions, so neither rounding nor the steps under test have a
    // say in whether the system counts as singular.
    system.Singular = fmpq_is_zero(det) != 0;
    fmpq_clear(det);
    fmpq_mat_clear(a);
    return system;
}

struct RandomCase {
    const char* Name;
    int Order;
    long Scale;
};

class RandomExactSteps : public testing::TestWithParam<RandomCase> {};

TEST_P(RandomExactSteps, EndWithTheSolutionAndTheInverse) {
    const int n = GetParam().Order;
    const RandomSystem system = RandomValues(n, GetParam().Scale, static_cast<unsigned>(n * 7919));
    // The test expects a solved system. Should a changed seed, order or scale draw a singular
    // matrix, this tells it apart from an error in the steps.
    ASSERT_FALSE(system.Singular);
    const StepRecord<Quotient> record = *ExactSteps(system.State);
    ASSERT_EQ(record.Outcome().End, StepEnd::Solved);
    fmpq_mat_t a, b, x, inverse;
    fmpq_mat_init(a, n, n);
    fmpq_mat_init(b, n, 1);
    fmpq_mat_init(x, n, 1);
    fmpq_mat_init(inverse, n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // FLINT's operands are read back from the same state the steps were given, so both
            // solvers start from the same stored values and their results can be compared without
            // a tolerance.
            fmpq_set(fmpq_mat_entry(a, i - 1, j - 1), Rational::FromStored(system.State.A(i, j)).Get());
        }
        fmpq_set(fmpq_mat_entry(b, i - 1, 0), Rational::FromStored(system.State.A(i, n + 1)).Get());
    }
    // Both FLINT calls return zero for a singular matrix, and x and the inverse would then hold
    // nothing to compare with.
    ASSERT_TRUE(fmpq_mat_solve_fraction_free(x, a, b));
    ASSERT_TRUE(fmpq_mat_inv(inverse, a));
    const int last = record.StepCount();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // A solved record ends with the identity in columns 1 to n, the solution in column n +
            // 1 and the inverse in columns n + 2 to 2n + 1, which is why the inverse is read at n
            // + 1 + j.
            EXPECT_EQ(record.Cell(last, i, j).Reduced(), Rational(i == j ? 1 : 0, 1));
            EXPECT_TRUE(fmpq_equal(record.Cell(last, i, n + 1 + j).Reduced().Get(),
                                   fmpq_mat_entry(inverse, i - 1, j - 1)));
        }
        EXPECT_TRUE(fmpq_equal(record.Cell(last, i, n + 1).Reduced().Get(), fmpq_mat_entry(x, i - 1, 0)))
            << "x" << i;
    }
    fmpq_mat_clear(inverse);
    fmpq_mat_clear(x);
    fmpq_mat_clear(b);
    fmpq_mat_clear(a);
}

// The seed depends on the order alone, so Integers25 and Hundredths25 share one and differ by the
// range drawn from and the divisor.
INSTANTIATE_TEST_SUITE_P(Orders, RandomExactSteps,
                         testing::Values(RandomCase{"Integers2", 2, 1}, RandomCase{"Integers3", 3, 1},
                                         RandomCase{"Integers8", 8, 1}, RandomCase{"Integers17", 17, 1},
                                         RandomCase{"Integers25", 25, 1}, RandomCase{"Hundredths3", 3, 100},
                                         RandomCase{"Thousandths12", 12, 1000},
                                         RandomCase{"Hundredths25", 25, 100}),
                         [](const testing::TestParamInfo<RandomCase>& param) { return param.param.Name; });

// --- the 80-bit steps against Eliminate ---

bool SameBits(Extended x, Extended y) {
    if (x == 0 && y == 0) {
        return true; // the sign of a zero is free
    }
    // The x87 format fills 10 bytes, but the type takes up more in memory. The padding bytes have
    // no defined content, so comparing sizeof(Extended) bytes could tell equal values apart.
    return std::memcmp(&x, &y, 10) == 0;
}

// The determinant as the steps tell it: a sign per exchange, a factor per pivot.
Extended DeterminantOf(const StepRecord<Extended>& record) {
    // The factors are multiplied in the order they were recorded, since the result is compared to
    // the last bit and another order could round differently. A pivot of exactly 1 has no Scale
    // step and needs none here. With pivots 2 and 2.5 and no exchange the result is 5.
    Extended determinant = 1.0L;
    for (int s = 1; s <= record.StepCount(); ++s) {
        const RowOperation<Extended>& op = record.Operation(s);
        if (op.Kind == Kind::Swap) {
            determinant = -determinant;
        } else if (op.Kind == Kind::Scale) {
            determinant = determinant * op.Factor;
        }
    }
    return determinant;
}

// The state is taken by value: Eliminate writes its results into this copy, and the caller's
// system stays as it was.
void ExpectStepsExplainEliminate(EquationState state) {
    const StepRecord<Extended> record = *FloatSteps(state);
    Eliminate(state);
    ASSERT_TRUE(state.FSolved);
    ASSERT_EQ(record.Outcome().End, StepEnd::Solved);
    const int n = state.FRowCount;
    for (int i = 1; i <= n; ++i) {
        // The whole width in use is compared, 2n + 1 columns, so the reduced part, the solution
        // and the inverse must all agree and not just the solution.
        for (int j = 1; j <= 2 * n + 1; ++j) {
            EXPECT_TRUE(SameBits(record.Cell(record.StepCount(), i, j), state.W(i, j)))
                << "row " << i << " col " << j << ": " << record.Cell(record.StepCount(), i, j) << " vs "
                << state.W(i, j);
        }
    }
    EXPECT_TRUE(SameBits(DeterminantOf(record), state.FDeterminant));
}

class FloatStepsAgree : public testing::TestWithParam<int> {};

TEST_P(FloatStepsAgree, WithEliminateBitForBit) {
    const int n = GetParam();
    std::mt19937 generator(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> value(-100, 100);
    EquationState state;
    state.FRowCount = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            // Small diagonals make the threshold exchange happen.
            state.A(i, j) = static_cast<Extended>(value(generator)) / (i == j ? 1000.0L : 3.0L);
        }
    }
    // This run only counts the exchanges. Without at least one, the comparison below would pass
    // without having tested how the threshold picks a row, so the test fails if the random values
    // lead to none.
    const StepRecord<Extended> record = *FloatSteps(state);
    int exchanges = 0;
    for (int s = 1; s <= record.StepCount(); ++s) {
        exchanges += record.Operation(s).Kind == Kind::Swap ? 1 : 0;
    }
    EXPECT_GT(exchanges, 0) << "the threshold exchange was not exercised";
    ExpectStepsExplainEliminate(state);
}

INSTANTIATE_TEST_SUITE_P(Orders, FloatStepsAgree, testing::Values(2, 3, 5, 12, 25));

TEST(FloatSteps, ExchangeFollowsTheThresholdNotAZeroPivot) {
    // 1 is more than a tenth of 5: no exchange, unlike partial pivoting.
    const StepRecord<Extended> kept = *FloatSteps(SystemOf({{1, 2, 3}, {5, 1, 2}}));
    // The pivot is already 1, so no division is recorded either and the first step is the Add that
    // clears the 5 below it.
    EXPECT_EQ(kept.Operation(1).Kind, Kind::Add);
    // 0.4 is less than a tenth of 5: rows 1 and 2 exchange first.
    EquationState state = SystemOf({{0, 2, 3}, {5, 1, 2}});
    // A tenth of 5 is 0.5 and 0.4 lies below it, so the rows are exchanged although the pivot is
    // not zero. The exact steps would keep this pivot.
    state.A(1, 1) = 0.4L;
    const StepRecord<Extended> exchanged = *FloatSteps(state);
    EXPECT_EQ(exchanged.Operation(1).Kind, Kind::Swap);
    EXPECT_EQ(exchanged.Operation(1).Other, 2);
    ExpectStepsExplainEliminate(state);
}

TEST(FloatSteps, SingularSystemStopsWhereEliminateDoes) {
    EquationState state = SystemOf({{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 1}});
    const StepRecord<Extended> record = *FloatSteps(state);
    Eliminate(state);
    EXPECT_FALSE(state.FSolved);
    // The matrix is that of the Singular case above, where the exact steps tell Infinite. The
    // 80-bit steps stop at the first column without a pivot and do not look further into the kind
    // of failure. The numbers stay small integers, so the third pivot is exactly zero and not a
    // rounding remainder.
    EXPECT_EQ(record.Outcome().End, StepEnd::NoPivot);
    EXPECT_EQ(record.Outcome().Column, 3);
    // The half-reduced matrix must agree as well: 3 rows by 2 * 3 + 1 columns, as they stood when
    // both runs gave up.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 7; ++j) {
            EXPECT_TRUE(SameBits(record.Cell(record.StepCount(), i, j), state.W(i, j))) << i << "," << j;
        }
    }
}

TEST(FloatSteps, OverflowSaysWhereItHappened) {
    EquationState state = SystemOf({{1, 1, 0}, {1, 1, 0}});
    state.A(1, 1) = 1e-4000L;
    // Ten times smaller than the pivot above it, so row 1 stays in place and the failure is met in
    // row 1 itself.
    state.A(2, 1) = 1e-4001L;
    state.A(1, 2) = 1e4000L;
    const StepRecord<Extended> record = *FloatSteps(state);
    // The same overflow shows in two ways: FloatSteps returns a record whose outcome describes it,
    // Eliminate throws.
    EXPECT_THROW(Eliminate(state), FloatingPointOverflow);
    ASSERT_EQ(record.Outcome().End, StepEnd::Overflow);
    EXPECT_EQ(record.Outcome().Column, 1);
    EXPECT_EQ(record.Outcome().Row, 1);
    // Dividing row 1 by its pivot gives 1E4000 / 1E-4000 = 1E8000 in column 2, beyond the largest
    // Extended of about 1.2E4932. Column 1 divides to 1 without trouble, so column 2 is the first
    // to fail.
    EXPECT_EQ(record.Outcome().Cell, 2);
    EXPECT_EQ(record.Outcome().Failing, Kind::Scale);
    // The division that failed is told by the outcome and is not counted as a step.
    EXPECT_EQ(record.StepCount(), 0);
}

// --- calling a run off ---

// Order 12 with a zero first pivot and small diagonals: both arithmetics
// exchange rows, scale and add.
EquationState StoppableSystem() {
    std::mt19937 generator(1212);
    std::uniform_int_distribution<int> value(-90, 90);
    EquationState state;
    state.FRowCount = 12;
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 13; ++j) {
            state.A(i, j) = static_cast<Extended>(value(generator)) / (i == j ? 1000.0L : 3.0L);
        }
    }
    // The exact steps exchange rows only for a zero pivot, so small diagonals alone would not make
    // them do it.
    state.A(1, 1) = 0;
    return state;
}

struct StopCase {
    const char* Name;
    bool Exact;
    bool BeforeTheStart;
    // The cases that stop before the start name a kind too. It does not affect where they stop,
    // but the test still looks it up, so it must occur in the full run.
    OperationKind After; // the stop is requested once the first of these is recorded
};

// The steps recorded each time the run told its progress.
using Told = std::vector<int>;

// The kinds of the steps of an unhindered run, checking it told every step.
std::vector<OperationKind> FullRun(const EquationState& state, bool exact) {
    Told told;
    const StepProgress count = [&told](int steps) { told.push_back(steps); };
    std::vector<OperationKind> kinds;
    if (exact) {
        // An empty stop token can never be asked to stop, so this run goes to its end.
        const auto record = ExactSteps(state, {}, count);
        // Should a run give no record after all, the loop is skipped and kinds stays empty; the
        // caller then fails when it looks for its kind.
        for (int s = 1; record && s <= record->StepCount(); ++s) {
            kinds.push_back(record->Operation(s).Kind);
        }
    } else {
        const auto record = FloatSteps(state, {}, count);
        for (int s = 1; record && s <= record->StepCount(); ++s) {
            kinds.push_back(record->Operation(s).Kind);
        }
    }
    // Expects one call per step with the running count: 1, 2, 3 and so on to the last step, with
    // none left out or told twice.
    Told every(kinds.size());
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(told, every);
    return kinds;
}

class StoppedSteps : public testing::TestWithParam<StopCase> {};

TEST_P(StoppedSteps, EndBeforeTheNextRowOperationWithoutARecord) {
    const StopCase& c = GetParam();
    const EquationState state = StoppableSystem();
    const std::vector<OperationKind> kinds = FullRun(state, c.Exact);
    const auto first = std::find(kinds.begin(), kinds.end(), c.After);
    ASSERT_NE(first, kinds.end());
    // Steps count from 1 and the iterator offset from 0: a kind first found at offset 2 is step 3.
    // The value 0 matches no call of the callback, which suits a stop already requested before the
    // run.
    const int stopAt = c.BeforeTheStart ? 0 : static_cast<int>(first - kinds.begin()) + 1;
    // At least one step must remain after the stop, otherwise the run would be complete and could
    // rightly return a record.
    ASSERT_LT(stopAt, static_cast<int>(kinds.size()));

    std::stop_source stop;
    if (c.BeforeTheStart) {
        stop.request_stop();
    }
    Told told;
    // The stop is requested from inside the run, through its own callback, so it falls at an exact
    // step and does not depend on the timing of a second thread.
    const StepProgress progress = [&](int steps) {
        told.push_back(steps);
        if (steps == stopAt) {
            stop.request_stop();
        }
    };
    const bool record = c.Exact ? ExactSteps(state, stop.get_token(), progress).has_value()
                                : FloatSteps(state, stop.get_token(), progress).has_value();
    EXPECT_FALSE(record);
    // The step that triggered the stop is still told, and no later one: stopAt = 3 expects {1, 2,
    // 3}, and a stop before the start expects no call at all.
    Told upToTheStop(static_cast<size_t>(stopAt));
    std::iota(upToTheStop.begin(), upToTheStop.end(), 1);
    EXPECT_EQ(told, upToTheStop);
}

INSTANTIATE_TEST_SUITE_P(Runs, StoppedSteps,
                         testing::Values(StopCase{"ExactBeforeTheStart", true, true, Kind::Swap},
                                         StopCase{"ExactAfterAnExchange", true, false, Kind::Swap},
                                         StopCase{"ExactAfterADivision", true, false, Kind::Scale},
                                         StopCase{"ExactAfterAnAddition", true, false, Kind::Add},
                                         StopCase{"FloatBeforeTheStart", false, true, Kind::Swap},
                                         StopCase{"FloatAfterAnExchange", false, false, Kind::Swap},
                                         StopCase{"FloatAfterADivision", false, false, Kind::Scale},
                                         StopCase{"FloatAfterAnAddition", false, false, Kind::Add}),
                         [](const testing::TestParamInfo<StopCase>& param) { return param.param.Name; });

} // namespace
} // namespace kovrin
