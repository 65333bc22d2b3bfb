// How the condition number is shown, and when it warns that the results
// carry fewer trustworthy digits than the display shows; and that a session
// takes it when it solves and offers it only while it has results.

#include "session/condition_report.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace kovrin {
namespace {

constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

struct ReportCase {
    const char* name;
    Extended condition;
    int precision;
    Separators separators;
    const char* text;
    bool warning;
    int trusted;
};

// 943656 is the condition number of the Hilbert matrix of order 5:
// log10 = 5.97, so it warns from 19 - 5 = 14 shown digits on.
const ReportCase kReports[] = {
    {"WellConditioned", 3.2L, 6, kDot, " 3.20E+00", false, 18},
    {"CommaInForce", 3.2L, 6, kComma, " 3,20E+00", false, 18},
    {"IdentityKeepsEveryDigit", 1, 18, kDot, " 1.00E+00", false, 19},
    {"RoundedToThreeDigits", 943656, 6, kDot, " 9.44E+05", false, 13},
    {"HilbertFiveBelowThreshold", 943656, 13, kDot, " 9.44E+05", false, 13},
    {"HilbertFiveAtThreshold", 943656, 14, kDot, " 9.44E+05", true, 13},
    {"HilbertFiveAtFullPrecision", 943656, 18, kDot, " 9.44E+05", true, 13},
    {"ExactPowerOfTenWarns", 1E13L, 6, kDot, " 1.00E+13", true, 6},
    {"JustBelowThePowerOfTen", 9.99E12L, 6, kDot, " 9.99E+12", false, 6},
    {"JustAboveThePowerOfTen", 1.01E13L, 6, kDot, " 1.01E+13", true, 5},
    {"TenAtFullPrecision", 10, 18, kDot, " 1.00E+01", true, 18},
    // The forms show at least two digits: precision 1 warns as 2 does.
    {"PrecisionOneCountsAsTwo", 1E17L, 1, kDot, " 1.00E+17", true, 2},
    // A precision still being typed beyond 18 counts as the 18 shown.
    {"PrecisionBeyondEighteenCountsAsEighteen", 5, 25, kDot, " 5.00E+00", false, 18},
    {"MoreLostThanCarried", 1E25L, 2, kDot, " 1.00E+25", true, 0},
    {"ThreeDigitExponent", 1.5E300L, 6, kDot, " 1.50E+300", true, 0},
    {"BeyondTheRange", kInfinity, 6, kDot, " INF", true, 0},
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionReportCase : public testing::TestWithParam<ReportCase> {};

TEST_P(ConditionReportCase, ShowsThreeDigitsAndWarnsByTheShownPrecision) {
    const ReportCase& c = GetParam();
    const ConditionReport report = ReportCondition(c.condition, c.precision, c.separators);
    EXPECT_EQ(report.Text.toStdString(), c.text);
    EXPECT_EQ(report.Warning, c.warning);
    EXPECT_EQ(report.TrustedDigits, c.trusted);
}

INSTANTIATE_TEST_SUITE_P(Reports, ConditionReportCase, testing::ValuesIn(kReports),
                         [](const testing::TestParamInfo<ReportCase>& p) { return p.param.name; });

// A started session with the scaled Hilbert matrix of order 5 entered (all
// integers, the same condition number 943656), not yet solved; the warning
// belongs to the elimination's rounded results, so exact results are off
// unless asked for.
class HilbertSession : public Session {
public:
    explicit HilbertSession(bool exact = false) : Session({'.', ','}) {
        Settings settings;
        settings.Exact = exact;
        StartUp(settings);
        SetOrder(5);
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= 5; ++j) {
                EXPECT_TRUE(SetEntry(i, j, QString::number(2520 / (i + j - 1))));
            }
            EXPECT_TRUE(SetEntry(i, 6, QStringLiteral("1")));
        }
    }
};

TEST(SessionCondition, TakenWhenSolvedAndKeptThroughEdits) {
    HilbertSession session;
    EXPECT_TRUE(session.Condition().Text.isEmpty());
    ASSERT_TRUE(session.Solve());
    EXPECT_EQ(session.Condition().Text, QStringLiteral(" 9.44E+05"));
    // An edit leaves the results of the solved system, and their condition.
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("1")));
    EXPECT_EQ(session.Condition().Text, QStringLiteral(" 9.44E+05"));
    ASSERT_TRUE(session.Solve());
    EXPECT_NE(session.Condition().Text, QStringLiteral(" 9.44E+05"));
    EXPECT_FALSE(session.Condition().Text.isEmpty());
}

// Exact results: the condition number is exact and says how strongly the
// results react to a change of the inputs; nothing warns of spoilt digits.
TEST(SessionCondition, ExactResultsWarnOfNothing) {
    HilbertSession session(true);
    session.SetPrecision(18);
    ASSERT_TRUE(session.Solve());
    ASSERT_EQ(session.Source(), ResultSource::Exact);
    const ConditionReport report = session.Condition();
    EXPECT_EQ(report.Text, QStringLiteral(" 9.44E+05"));
    EXPECT_FALSE(report.Warning);
    EXPECT_EQ(
        session.ConditionHint(),
        QStringLiteral("Results exact for the numbers as typed; a relative change e in them can change the "
                       "results by up to about 9.44E+05 x e"));
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(
        session.ConditionHint(),
        QStringLiteral("Resultaten exact voor de getallen zoals ingevoerd; een relatieve wijziging e daarin "
                       "kan de resultaten tot ongeveer 9,44E+05 x e wijzigen"));
}

TEST(SessionCondition, FollowsTheDisplayOptionsAndTheLanguage) {
    HilbertSession session;
    ASSERT_TRUE(session.Solve());
    EXPECT_FALSE(session.Condition().Warning);
    EXPECT_TRUE(session.ConditionHint().isEmpty());
    session.SetPrecision(14);
    EXPECT_TRUE(session.Condition().Warning);
    EXPECT_EQ(session.ConditionHint(),
              QStringLiteral("Rounding in 80 bits may spoil digits of these results: only about 13 "
                             "significant digits can be trusted"));
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(session.Condition().Text, QStringLiteral(" 9,44E+05"));
    EXPECT_EQ(session.ConditionHint(),
              QStringLiteral("Afronding in 80 bits kan cijfers van deze resultaten bederven: slechts "
                             "ongeveer 13 significante cijfers zijn betrouwbaar"));
    // The exponent form holds in every display mode.
    session.SetDisplayMode(DisplayFixedPoint);
    EXPECT_EQ(session.Condition().Text, QStringLiteral(" 9,44E+05"));
}

struct EmptyCase {
    const char* name;
    void (*after)(Session&);
};

const EmptyCase kEmpties[] = {
    {"New", [](Session& s) { s.New(); }},
    {"OrderChanged", [](Session& s) { s.SetOrder(4); }},
    {"SingularSolved",
     [](Session& s) {
         // Row 2 becomes row 1.
         for (int j = 1; j <= 5; ++j) {
             s.SetEntry(2, j, QString::number(2520 / j));
         }
         s.Solve();
     }},
    {"StartedAgain", [](Session& s) { s.StartUp(Settings{}); }},
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionConditionEmpty : public testing::TestWithParam<EmptyCase> {};

TEST_P(SessionConditionEmpty, WithoutResultsNothingIsShown) {
    HilbertSession session;
    session.SetPrecision(18);
    ASSERT_TRUE(session.Solve());
    ASSERT_TRUE(session.Condition().Warning);
    GetParam().after(session);
    const ConditionReport report = session.Condition();
    EXPECT_TRUE(report.Text.isEmpty());
    EXPECT_FALSE(report.Warning);
    EXPECT_TRUE(session.ConditionHint().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Empties, SessionConditionEmpty, testing::ValuesIn(kEmpties),
                         [](const testing::TestParamInfo<EmptyCase>& p) { return p.param.name; });

} // namespace
} // namespace kovrin
