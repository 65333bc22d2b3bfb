/*
 * Checks ClassifyExactly against a separate elimination on the same decimals. A System holds its
 * entries as text, which takes two routes: Typed parses it into the cells the classifier gets,
 * while Exact turns it into fractions that Reduce ranks. ExpectAgreesWithReference joins the
 * routes: it compares ranks, kind and free unknowns, then puts the returned vectors back into the
 * fractions, so a solution or a contradiction is proved by substitution. Hand-picked and seeded
 * random systems go through it; a last test compares one small pair with written-out values.
 */
#include "core/exact_general_solution.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kovrin {
namespace {

// The reference: the decimals read digit by digit into fractions and reduced
// by textbook Gauss-Jordan elimination, one fmpq operation at a time.
Rational Decimal(const std::string& text) {
    // The minus sign is kept with the digits and the point is dropped, so the value is digits
    // times ten to the power scale. "-0.25E3" gives "-025" and scale -2; the exponent raises scale
    // to 1, hence -25 * 10 = -250.
    std::string digits;
    long scale = 0;
    bool point = false;
    std::size_t k = 0;
    for (; k < text.size() && text[k] != 'E'; ++k) {
        if (text[k] == '.') {
            point = true;
        } else {
            digits += text[k];
            scale -= point ? 1 : 0;
        }
    }
    if (k < text.size()) {
        scale += std::stol(text.substr(k + 1));
    }
    Rational value;
    // Setting the numerator alone is enough only while the denominator is 1, as in a fresh zero.
    // The division or multiplication below leaves the fraction reduced.
    fmpz_set_str(fmpq_numref(value.Get()), digits.c_str(), 10);
    fmpz_t power;
    fmpz_init_set_ui(power, 10);
    // The power function takes an unsigned exponent, so the magnitude is raised here and the sign
    // of scale chooses between dividing and multiplying.
    fmpz_pow_ui(power, power, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    if (scale < 0) {
        fmpq_div_fmpz(value.Get(), value.Get(), power);
    } else {
        fmpq_mul_fmpz(value.Get(), value.Get(), power);
    }
    fmpz_clear(power);
    return value;
}

using Matrix = std::vector<std::vector<Rational>>; // N rows of N+1 values

// RankAb counts the constant column too. It exceeds RankA, by one, exactly when the system
// contradicts itself.
struct Reference {
    int RankA = 0;
    int RankAb = 0;
    std::vector<int> Free; // 1-based
};

// Takes the matrix by value because the elimination overwrites it. For rows 1 2 3|1, 4 5 6|2, 7 8
// 9|3 the pivots fall in columns 1 and 2, the third row becomes zero, and the result is rank 2 for
// both with x3 free; with 4 as the last constant that row ends as 0 0 0|1 and RankAb is 3.
Reference Reduce(Matrix m) {
    const int n = static_cast<int>(m.size());
    Reference ref;
    int row = 0;
    Rational factor;
    for (int col = 0; col <= n && row < n; ++col) {
        int pick = row;
        while (pick < n && m[pick][col].IsZero()) {
            ++pick;
        }
        // No row from `row` down can supply a pivot, so the unknown is free and `row` stays for
        // the next column. The constant column belongs to no unknown and is not recorded.
        if (pick == n) {
            if (col < n) {
                ref.Free.push_back(col + 1);
            }
            continue;
        }
        std::swap(m[row], m[pick]);
        for (int i = 0; i < n; ++i) {
            if (i == row || m[i][col].IsZero()) {
                continue;
            }
            // The factor must be taken before the inner loop, whose first step sets m[i][col] to
            // zero. Starting at col suffices because the pivot row is already zero to its left.
            fmpq_div(factor.Get(), m[i][col].Get(), m[row][col].Get());
            for (int j = col; j <= n; ++j) {
                fmpq_submul(m[i][j].Get(), factor.Get(), m[row][j].Get());
            }
        }
        ++row;
        (col < n ? ref.RankA : ref.RankAb) = row;
        if (col == n) {
            break;
        }
    }
    // RankAb is still 0 if the constant column gave no pivot, or if n pivots ended the loop before
    // reaching it; in both cases the two ranks are equal.
    if (ref.RankAb < ref.RankA) {
        ref.RankAb = ref.RankA;
    }
    return ref;
}

struct System {
    std::string Name;
    std::vector<std::vector<std::string>> Rows; // N rows of N+1 decimals
};

// Puts the coefficients in columns 1 to N and the constant in N+1. An entry that does not parse
// fails the test but is stored as 0, so the run goes on.
EquationState Typed(const System& s) {
    EquationState state;
    state.FRowCount = static_cast<int>(s.Rows.size());
    for (int i = 1; i <= state.FRowCount; ++i) {
        for (int j = 1; j <= state.FRowCount + 1; ++j) {
            const auto value = ParseEntry(s.Rows[i - 1][j - 1], '.');
            EXPECT_TRUE(value.has_value()) << s.Rows[i - 1][j - 1];
            state.A(i, j) = value.value_or(0);
        }
    }
    return state;
}

// Starts from the texts, not from the parsed cells, so that the reference carries no 80-bit
// rounding.
Matrix Exact(const System& s) {
    Matrix m;
    for (const auto& row : s.Rows) {
        m.emplace_back();
        for (const std::string& text : row) {
            m.back().push_back(Decimal(text));
        }
    }
    return m;
}

// Row i of A times x, minus `right` times b_i.
Rational Residual(const Matrix& m, int i, const std::vector<Rational>& x, int right) {
    const int n = static_cast<int>(m.size());
    Rational sum;
    for (int j = 0; j < n; ++j) {
        fmpq_addmul(sum.Get(), m[i][j].Get(), x[j].Get());
    }
    // A copy is scaled because m is shared by the later checks. With `right` 1 the row is tested
    // against its constant, with 0 against zero, as a homogeneous solution needs.
    Rational b = m[i][n];
    fmpq_mul_si(b.Get(), b.Get(), right);
    fmpq_sub(sum.Get(), sum.Get(), b.Get());
    return sum;
}

void ExpectSolves(const Matrix& m, const std::vector<Rational>& x, int right, const char* what) {
    ASSERT_EQ(x.size(), m.size()) << what;
    for (int i = 0; i < static_cast<int>(m.size()); ++i) {
        EXPECT_TRUE(Residual(m, i, x, right).IsZero()) << what << " row " << i + 1;
    }
}

// Verifies a row combination y that proves there is no solution: y^T A is zero while y^T b is not,
// so adding up the equations reads 0 = Reads.
void ExpectContradiction(const Matrix& m, const GeneralSolution& g) {
    const int n = static_cast<int>(m.size());
    ASSERT_EQ(static_cast<int>(g.Combination.size()), n);
    Rational reads;
    fmpz_t content;
    fmpz_init(content);
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(g.Combination[i].IsInteger());
        // Starting from 0, the running gcd becomes the common divisor of the numerators. It must
        // end at 1, which rules out a multiple such as 2 -4 2 for 1 -2 1.
        fmpz_gcd(content, content, fmpq_numref(g.Combination[i].Get()));
        fmpq_addmul(reads.Get(), g.Combination[i].Get(), m[i][n].Get());
    }
    EXPECT_TRUE(fmpz_is_one(content)) << "the combination has a common factor";
    fmpz_clear(content);
    for (int j = 0; j < n; ++j) {
        Rational column;
        for (int i = 0; i < n; ++i) {
            fmpq_addmul(column.Get(), g.Combination[i].Get(), m[i][j].Get());
        }
        EXPECT_TRUE(column.IsZero()) << "y^T A, column " << j + 1;
    }
    EXPECT_FALSE(reads.IsZero());
    EXPECT_TRUE(reads == g.Reads);
    const auto first = std::find_if(g.Combination.begin(), g.Combination.end(),
                                    [](const Rational& v) { return !v.IsZero(); });
    // The first nonzero entry must be positive. Together with the gcd this fixes scale and sign,
    // since y and -y prove the same contradiction.
    ASSERT_NE(first, g.Combination.end());
    EXPECT_GT(first->Sign(), 0);
}

void ExpectAgreesWithReference(const System& s) {
    const Matrix m = Exact(s);
    const int n = static_cast<int>(m.size());
    const Reference ref = Reduce(m);
    const GeneralSolution g = ClassifyExactly(Typed(s));
    EXPECT_EQ(g.Order, n);
    EXPECT_EQ(g.Rank, ref.RankA);
    // A contradictory system has neither a particular solution nor free unknowns to report, so its
    // check ends here.
    if (ref.RankAb > ref.RankA) {
        ASSERT_EQ(g.Kind, SolutionKind::None);
        EXPECT_TRUE(g.Particular.empty());
        EXPECT_TRUE(g.Free.empty());
        ExpectContradiction(m, g);
        return;
    }
    ASSERT_EQ(g.Kind, ref.RankA == n ? SolutionKind::Unique : SolutionKind::Infinite);
    ExpectSolves(m, g.Particular, 1, "x0");
    EXPECT_EQ(g.Free, ref.Free);
    ASSERT_EQ(g.Basis.size(), g.Free.size());
    // Basis vector k must be 1 at its own free unknown and 0 at the others, which makes the
    // vectors independent. There are N minus rank of them, so with x0 they describe the whole
    // solution set.
    for (std::size_t k = 0; k < g.Free.size(); ++k) {
        ExpectSolves(m, g.Basis[k], 0, "v");
        for (std::size_t f = 0; f < g.Free.size(); ++f) {
            const int unknown = g.Free[f] - 1;
            EXPECT_TRUE(g.Particular[unknown].IsZero()) << "x0 at free x" << unknown + 1;
            EXPECT_TRUE(g.Basis[k][unknown] == Rational(f == k ? 1 : 0, 1)) << "v" << k + 1;
        }
    }
    EXPECT_TRUE(g.Combination.empty());
}

std::ostream& operator<<(std::ostream& os, const System& s) {
    return os << s.Name;
}

class ClassifyExactlyTest : public ::testing::TestWithParam<System> {};

TEST_P(ClassifyExactlyTest, AgreesWithTextbookElimination) {
    ExpectAgreesWithReference(GetParam());
}

using Rows = std::vector<std::vector<std::string>>;

// The names become part of the test names and must be unique. In FarApartMagnitudes both rows have
// coefficients in the ratio 1:2, so the rank is 1, yet the constants do not follow the factor
// 3E-500 between the rows.
INSTANTIATE_TEST_SUITE_P(
    Systems, ClassifyExactlyTest,
    ::testing::Values(
        System{"AllZero", Rows{{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}},
        System{"RankZeroWithConstants", Rows{{"0", "0", "0"}, {"0", "0", "-3"}}},
        System{"OneToNineConsistent", Rows{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "3"}}},
        System{"OneToNineInconsistent",
               Rows{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "4"}}},
        System{"TenthsConsistent", Rows{{"0.1", "0.3", "1"}, {"0.3", "0.9", "3"}}},
        System{"TenthsInconsistent", Rows{{"0.1", "0.3", "1"}, {"0.3", "0.9", "1"}}},
        System{"ZeroColumnInTheMiddle",
               Rows{{"1", "0", "2", "3"}, {"2", "0", "1", "3"}, {"1", "0", "1", "2"}}},
        System{"DuplicateRows", Rows{{"1", "2", "3", "6"}, {"1", "2", "3", "6"}, {"0", "1", "1", "2"}}},
        System{"DuplicateRowsDisagree",
               Rows{{"1", "2", "3", "6"}, {"1", "2", "3", "7"}, {"0", "1", "1", "2"}}},
        System{"Regular", Rows{{"2", "1", "3"}, {"1", "3", "5"}}},
        System{"FarApartMagnitudes", Rows{{"1E300", "2E300", "1E-300"}, {"3E-200", "6E-200", "5"}}}),
    [](const ::testing::TestParamInfo<System>& param) { return param.param.Name; });

// A = L R with L N x r and R r x N of small integers; some rows written with
// three decimals. Consistent constants are A times integers; perturbed ones
// add 1 to one of them.
System RankDeficient(int n, int rank, bool perturbed, unsigned seed) {
    // The seed fixes the engine's sequence, but the standard leaves the distribution's mapping to
    // the library, so the matrices may differ between standard libraries.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> small(-3, 3);
    std::vector<std::vector<long>> l(n, std::vector<long>(rank));
    std::vector<std::vector<long>> r(rank, std::vector<long>(n));
    std::vector<long> x(n);
    for (auto& row : l) {
        for (long& v : row) {
            v = small(random);
        }
    }
    for (auto& row : r) {
        for (long& v : row) {
            v = small(random);
        }
    }
    for (long& v : x) {
        v = small(random);
    }
    // The name gives the rank asked for. The product L R can have a lower one by chance, which
    // does no harm because the expected rank comes from Reduce.
    System s{"N" + std::to_string(n) + "Rank" + std::to_string(rank) +
                 (perturbed ? "Perturbed" : "Consistent"),
             {}};
    for (int i = 0; i < n; ++i) {
        std::vector<long> row(n + 1);
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < rank; ++k) {
                row[j] += l[i][k] * r[k][j];
            }
            row[n] += row[j] * x[j];
        }
        // Adding 1 contradicts the other equations only if this row depends on them, so the kind
        // of solution is left to the reference as well.
        if (perturbed && i == n / 2) {
            row[n] += 1;
        }
        s.Rows.emplace_back();
        for (long v : row) {
            // The suffix scales the coefficients and the constant of a row alike, so the equation
            // keeps its solutions: 2 -1|3 becomes 2E-3 -1E-3|3E-3.
            s.Rows.back().push_back(i % 3 == 1 ? std::to_string(v) + "E-3" : std::to_string(v));
        }
    }
    return s;
}

std::vector<System> RandomSystems() {
    std::vector<System> systems;
    // The seed advances before each system, so the consistent and the perturbed one of a size are
    // unrelated draws, not one matrix with two right sides.
    unsigned seed = 22;
    for (const auto& [n, rank] :
         std::vector<std::pair<int, int>>{{2, 1}, {5, 3}, {9, 8}, {16, 7}, {25, 24}, {25, 12}, {25, 1}}) {
        for (const bool perturbed : {false, true}) {
            systems.push_back(RankDeficient(n, rank, perturbed, ++seed));
        }
    }
    return systems;
}

INSTANTIATE_TEST_SUITE_P(Random, ClassifyExactlyTest, ::testing::ValuesIn(RandomSystems()),
                         [](const ::testing::TestParamInfo<System>& param) { return param.param.Name; });

// The general solution as a textbook writes it, for the systems a reader
// checks by hand.
TEST(ClassifyExactly, OneToNineReadsAsInTheTextbook) {
    const auto text = [](const Rational& v) {
        return v.IsInteger() ? v.NumeratorText() : v.NumeratorText() + "/" + v.DenominatorText();
    };
    const GeneralSolution infinite =
        ClassifyExactly(Typed({"", Rows{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "3"}}}));
    ASSERT_EQ(infinite.Kind, SolutionKind::Infinite);
    EXPECT_EQ(infinite.Rank, 2);
    EXPECT_EQ(infinite.Free, std::vector<int>{3});
    // With x3 = 0 the first two equations give x2 = 2/3 and x1 = -1/3; with x3 = 1 and zero
    // constants they give x2 = -2 and x1 = 1.
    EXPECT_EQ(text(infinite.Particular[0]) + " " + text(infinite.Particular[1]), "-1/3 2/3");
    EXPECT_EQ(text(infinite.Basis[0][0]) + " " + text(infinite.Basis[0][1]), "1 -2");

    const GeneralSolution none =
        ClassifyExactly(Typed({"", Rows{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "4"}}}));
    ASSERT_EQ(none.Kind, SolutionKind::None);
    // Row 1 minus twice row 2 plus row 3 cancels the coefficients (1 - 8 + 7 = 0 in the first
    // column) and leaves 1 - 4 + 4 = 1 of the constants.
    EXPECT_EQ(text(none.Combination[0]) + " " + text(none.Combination[1]) + " " + text(none.Combination[2]),
              "1 -2 1");
    EXPECT_EQ(text(none.Reads), "1");
}

} // namespace
} // namespace kovrin
