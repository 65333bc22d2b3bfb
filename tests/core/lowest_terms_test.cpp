/*
 * Checks that LowestTerms gives each Quotient reduced, keeps the answer, and can be asked by
 * several threads at once. QuotientOf builds the unreduced inputs. The tests compare the addresses
 * of the returned references as well as the values, because callers may hold a reference while
 * they ask for more.
 */
#include "core/lowest_terms.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace kovrin {
namespace {

// numerator / denominator as given, not reduced; denominator > 0.
Quotient QuotientOf(long numerator, long denominator) {
    // Each integer goes in over 1, so a common factor survives: 6 and 4 reach Quotient as 6/4, not
    // as 3/2.
    const Rational n(numerator, 1);
    const Rational d(denominator, 1);
    return Quotient(fmpq_numref(n.Get()), fmpq_numref(d.Get()));
}

struct TermsCase {
    const char* Name;
    long Numerator;
    long Denominator;
    long ReducedNumerator;
    unsigned long ReducedDenominator;
};

class LowestTermsOf : public testing::TestWithParam<TermsCase> {};

TEST_P(LowestTermsOf, AValueAndKeepsThem) {
    const TermsCase& c = GetParam();
    const Quotient value = QuotientOf(c.Numerator, c.Denominator);
    LowestTerms terms;
    const Rational& first = terms.Of(value);
    EXPECT_EQ(first, Rational(c.ReducedNumerator, c.ReducedDenominator));
    // Asked again, the value is not reduced again: the same object comes back.
    EXPECT_EQ(&terms.Of(value), &first);
}

INSTANTIATE_TEST_SUITE_P(Values, LowestTermsOf,
                         testing::Values(TermsCase{"CommonFactor", 6, 4, 3, 2},
                                         TermsCase{"NegativeInteger", -10, 5, -2, 1},
                                         TermsCase{"Zero", 0, 7, 0, 1}, TermsCase{"One", 9, 9, 1, 1},
                                         TermsCase{"AlreadyLowest", 7, 3, 7, 3}),
                         [](const testing::TestParamInfo<TermsCase>& param) { return param.param.Name; });

// 2/4 and 3/6 both reduce to 1/2 but must come back as two objects: an answer belongs to the
// Quotient asked about, not to its value.
TEST(LowestTerms, EqualValuesAtTwoPlacesAreTwoValues) {
    const Quotient half = QuotientOf(2, 4);
    const Quotient third = QuotientOf(2, 6);
    const Quotient otherHalf = QuotientOf(3, 6);
    LowestTerms terms;
    const Rational& a = terms.Of(half);
    const Rational& b = terms.Of(third);
    // An earlier answer stays as it was while later ones come in.
    EXPECT_EQ(a, Rational(1, 2));
    EXPECT_EQ(b, Rational(1, 3));
    const Rational& c = terms.Of(otherHalf);
    EXPECT_EQ(c, Rational(1, 2));
    EXPECT_NE(&a, &c);
}

TEST(LowestTerms, ReadersOnSeveralThreadsAgree) {
    std::deque<Quotient> values;
    for (long k = 1; k <= 400; ++k) {
        // Both parts are even, so each value has a factor to cancel: k = 1 gives 6/8, that is 3/4.
        values.push_back(QuotientOf(6 * k, 4 * (k + 1)));
    }
    LowestTerms terms;
    // Sized before the threads start, so the reference each reader holds to its own vector stays
    // valid.
    std::vector<std::vector<std::string>> seen(3);
    std::vector<std::thread> readers;
    for (auto& texts : seen) {
        readers.emplace_back([&values, &terms, &texts] {
            for (const Quotient& value : values) {
                const Rational& reduced = terms.Of(value);
                texts.push_back(reduced.NumeratorText() + "/" + reduced.DenominatorText());
            }
        });
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    for (size_t k = 0; k < values.size(); ++k) {
        // Reduced without going through terms, as an independent answer.
        const Rational expected = values[k].Reduced();
        const std::string text = expected.NumeratorText() + "/" + expected.DenominatorText();
        for (const auto& texts : seen) {
            ASSERT_EQ(texts[k], text) << "value " << k + 1;
        }
    }
}

} // namespace
} // namespace kovrin
