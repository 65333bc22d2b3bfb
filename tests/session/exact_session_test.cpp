/*
 * Drives a session through typing, solving, display, copying, undo and files, and checks which
 * results it offers. The 80-bit elimination gives rounded results, the exact computation gives
 * results for the numbers as typed, and Source() tells which of them, or why not the exact ones,
 * stand behind what is shown. The plain fixture checks the exact answer right after Solve. The
 * held fixture keeps the exact jobs back until Release, so that its tests can act between the
 * rounded answer and the exact one.
 */
#include "session/session.h"

#include "core/elimination.h"
#include "core/entry_rule.h"
#include "tests/files/test_folder.h"
#include "tests/session/held_jobs.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace kovrin {
namespace {

// Exact results that arrive later come through the event loop.
class ExactSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    ExactSession() : session({'.', ','}) { session.StartUp(Settings{}); }

    // The values come row by row with the right-hand side last, n + 1 to a row: for n = 2, entry
    // (2, 1) is values.at(3). An ASSERT that fails here leaves only this helper, and the test goes
    // on.
    void Enter(int n, const QStringList& values) {
        session.SetOrder(n);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n + 1; ++j) {
                ASSERT_TRUE(session.SetEntry(i, j, values.at((i - 1) * (n + 1) + j - 1)));
            }
        }
    }

    // Order 25, 6-digit values spread over `orders` orders of magnitude
    // below 10, the diagonal in the hundreds, so that the elimination has an
    // easy time (no overflow, no exchange).
    void EnterSpread(int orders) {
        QStringList values;
        for (int k = 0; k < 25 * 26; ++k) {
            // k counts the entries row by row from 0, so k / 26 is the row and k % 26 the column;
            // k = 27 is the second diagonal entry.
            const bool diagonal = k % 26 == k / 26;
            // For k = 0 this gives 1.10007E2, and for k = 1 with 1400 orders 2.20014E-37. Padding
            // the middle part to five places keeps its leading zeros, so each value has six
            // digits: k = 9 gives 1.00070 and not 1.70.
            values << QStringLiteral("%1.%2E%3")
                          .arg(1 + k % 9)
                          .arg(10007 * (k + 1) % 100000, 5, 10, QLatin1Char('0'))
                          .arg(diagonal ? 2 : -((k * 37) % (orders + 1)));
        }
        Enter(25, values);
    }

    Session session;
};

// As typed, 0.1 x 0.9 - 0.3 x 0.3 is exactly 0, and three times row 1 less row 2 leaves 0 = 2. In
// 80 bits none of these decimals is exact, so the elimination meets a small remainder instead of 0
// and reports a solution. The exact answer must win over it.
TEST_F(ExactSession, SingularAsTypedHasNoSolution) {
    Enter(2, {"0.1", "0.3", "1", "0.3", "0.9", "1"});
    EXPECT_FALSE(session.Solve());
    EXPECT_TRUE(session.Rounded().FSolved); // the elimination itself is untouched
    EXPECT_FALSE(session.HasResults());
    EXPECT_EQ(session.Source(), ResultSource::Exact);
    EXPECT_EQ(session.DeterminantText().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(session.Condition().Text, QStringLiteral("A is singular, rank 1"));
    EXPECT_EQ(session.NoSolutionMessage(), QStringLiteral("No solution: 3 R1 - R2 gives 0 = 2"));
    EXPECT_EQ(session.AnswerStatus(), QStringLiteral("No solution"));
    EXPECT_EQ(session.SolutionColumns(), 1);
    EXPECT_TRUE(session.GeneralText(1, 0).isEmpty());
}

// Row 3 is twice row 2 less row 1, right-hand sides included, so the rank is 2 and one unknown
// stays free. Solve still answers false, because there is no unique solution.
TEST_F(ExactSession, InfinitelyManyShowTheGeneralSolutionWithoutAMessage) {
    Enter(3, {"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"});
    session.SetDisplayMode(DisplayFraction);
    EXPECT_FALSE(session.Solve());
    ASSERT_NE(session.General(), nullptr);
    EXPECT_TRUE(session.NoSolutionMessage().isEmpty());
    EXPECT_EQ(session.AnswerStatus(), QStringLiteral("Infinitely many solutions: X3 is free"));
    ASSERT_EQ(session.SolutionColumns(), 2);
    EXPECT_EQ(session.SolutionHeader(2), QStringLiteral("X3"));
    QStringList shown;
    for (int row = 1; row <= 3; ++row) {
        shown << session.GeneralText(row, 0).trimmed() << session.GeneralText(row, 1).trimmed();
    }
    // Read in pairs, one for each unknown: the constant part and the factor of X3. So X1 = -1/3 +
    // X3, X2 = 2/3 - 2 X3 and X3 = X3; in the first equation that gives -1/3 + 4/3 = 1.
    EXPECT_EQ(shown, (QStringList{"-1/3", "1", "2/3", "-2", "0", "1"}));
    EXPECT_EQ(session.GeneralFullPrecision(1, 0), QStringLiteral("-3.33333333333333333E-01"));
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(session.AnswerStatus(), QStringLiteral("Oneindig veel oplossingen: X3 is vrij"));
    EXPECT_EQ(session.Condition().Text, QStringLiteral("A is singulier, rang 2"));
}

// The same system as in the test before, but with exact results off. There is then no general
// solution to offer, and the message must not claim more than that a unique one is absent.
TEST_F(ExactSession, RoundedResultsCannotTellNoneFromInfinitelyMany) {
    session.SetExactEnabled(false);
    Enter(3, {"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"});
    EXPECT_FALSE(session.Solve());
    EXPECT_EQ(session.General(), nullptr);
    EXPECT_EQ(session.NoSolutionMessage(), QStringLiteral("No unique solution"));
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(session.NoSolutionMessage(), QStringLiteral("Geen eenduidige oplossing"));
}

// The determinant is 3 times the long decimal less 1, which is -1E-23. In 80 bits the decimal is
// the same number as a rounded 1/3, so the elimination finds the matrix singular while the exact
// computation solves it.
TEST_F(ExactSession, RegularAsTypedIsSolvedWhereTheEliminationFails) {
    Enter(2, {"3", "1", "1", "1", "0.33333333333333333333333", "2"});
    EXPECT_TRUE(session.Solve());
    EXPECT_FALSE(session.Rounded().FSolved);
    EXPECT_TRUE(session.HasResults());
    EXPECT_EQ(session.Source(), ResultSource::Exact);
    // 0.33333333333333333333333 as typed, not its 80-bit rounding.
    EXPECT_EQ(session.DeterminantText(), QStringLiteral("-1E-23"));
}

// The determinant 1E6000 lies beyond the 80-bit range, which ends near 1E4932, so the elimination
// overflows although each entry fits.
TEST_F(ExactSession, OverflowGivesWayToExactResults) {
    Enter(2, {"1E3000", "0", "1", "0", "1E3000", "1"});
    EXPECT_TRUE(session.Solve());
    EXPECT_EQ(session.Source(), ResultSource::ExactOverflowed);
    EXPECT_EQ(session.DeterminantText(), QStringLiteral(" 1E6000"));
    EXPECT_EQ(session.ResultText(1, 0), QStringLiteral(" 1E-3000"));
    EXPECT_EQ(session.ResultFullPrecision(2, 2), QStringLiteral("1.00000000000000000E-3000"));
    session.SetExactEnabled(false);
    // With exact results off nothing can stand in for the overflowed elimination, so the session
    // has no results at all.
    EXPECT_EQ(session.Solve().What, Session::SolveAnswer::Overflowed);
    EXPECT_FALSE(session.HasResults());
}

// The mirror image of the overflow: 1E-3000 squared is too small for 80 bits and becomes 0, yet
// the matrix is regular. The determinant shown must come from the exact computation, or the system
// would look singular.
TEST_F(ExactSession, TinyDiagonalKeepsItsDeterminant) {
    Enter(2, {"1E-3000", "0", "1", "0", "1E-3000", "1"});
    EXPECT_TRUE(session.Solve());
    EXPECT_EQ(session.Rounded().FDeterminant, 0); // underflowed in the elimination
    EXPECT_EQ(session.DeterminantText(), QStringLiteral(" 1E-6000"));
    EXPECT_EQ(session.ResultText(2, 0), QStringLiteral(" 1E3000"));
}

TEST_F(ExactSession, FractionFormForExactResultsOnly) {
    Enter(2, {"2", "1", "3", "1", "3", "5"});
    ASSERT_TRUE(session.Solve());
    session.SetDisplayMode(DisplayFraction);
    // The determinant is 2 x 3 - 1 x 1 = 5, so the first unknown is (3 x 3 - 1 x 5) / 5 = 4/5.
    // Column 0 holds the solution and columns 1 to n the inverse.
    EXPECT_EQ(session.ResultText(1, 0), QStringLiteral(" 4/5"));
    EXPECT_EQ(session.ResultText(1, 2), QStringLiteral("-1/5"));
    EXPECT_EQ(session.DeterminantText(), QStringLiteral(" 5"));
    // A plain 80-bit value has no exact fraction behind it and shows as a decimal even in this
    // form.
    EXPECT_EQ(session.FormatValue(0.5L), QStringLiteral(" 0.5"));
    EXPECT_EQ(session.Digits(), 2);
    // Without exact results the results show the Automatic form.
    session.SetExactEnabled(false);
    ASSERT_TRUE(session.Solve());
    EXPECT_EQ(session.ResultText(1, 0), QStringLiteral(" 0.8"));
    EXPECT_EQ(session.Source(), ResultSource::RoundedSwitchedOff);
}

// Each value can be copied in three forms: a decimal at the display's precision, a fraction, and
// the exact text. The first two use the separator in force, here the comma, while the exact text
// uses the one passed in.
TEST_F(ExactSession, CopiesGiveDecimalsForOtherProgramsAndExactValuesForKovrin) {
    Enter(2, {"2", "1", "3", "1", "3", "5"});
    ASSERT_TRUE(session.Solve());
    session.SetDisplayMode(DisplayFraction);
    session.SetDecimalSeparator(',');
    // Reads with the point whatever the session's separator is. The result is dereferenced
    // unchecked, so the text must be a valid entry.
    const auto typed = [](const char* text) { return *ReadEntry(text, '.').Value; };
    struct Case {
        TypedValue value;
        const char* decimal;
        const char* fraction;
        const char* exact;
    };
    // Negative zero shows the difference best: its sign is lost in the two forms for reading and
    // kept in the exact one.
    const Case entries[] = {
        {typed("1/3"), "0,333333", "1/3", "1/3"},
        {typed("-2/7"), "-0,285714", "-2/7", "-2/7"},
        // Too long for the precision: the fraction shown rounded keeps its mark.
        {typed("0.1000000000000000000001"), "0,1", "\u2248 0,1", "0.1000000000000000000001"},
        {typed("-0"), "0", "0", "-0"},
    };
    for (const Case& c : entries) {
        EXPECT_EQ(session.DecimalEntryText(c.value), QString::fromUtf8(c.decimal)) << c.exact;
        EXPECT_EQ(session.FractionEntryText(c.value), QString::fromUtf8(c.fraction)) << c.exact;
        EXPECT_EQ(session.ExactEntryText(c.value, '.'), QString::fromUtf8(c.exact));
    }
    // The solution 4/5, 7/5 and the inverse's -1/5.
    EXPECT_EQ(session.DecimalResultText(1, 0), QStringLiteral("0,8"));
    EXPECT_EQ(session.FractionResultText(2, 0), QStringLiteral("7/5"));
    EXPECT_EQ(session.FractionResultText(1, 2), QStringLiteral("-1/5"));
    EXPECT_EQ(session.ExactResultText(1, 2, '.'), QStringLiteral("-0.2"));
    // Outside the Fraction form a copy is the text shown.
    session.SetDisplayMode(DisplayFixedPoint);
    // Fixed point shows four decimals here, so the copy of 1/3 has four as well and not the six of
    // the case above.
    EXPECT_EQ(session.DecimalResultText(1, 0), session.ResultText(1, 0).trimmed());
    EXPECT_EQ(session.DecimalEntryText(typed("1/3")), QStringLiteral("0,3333"));
    // Without exact results only the text can go.
    session.SetExactEnabled(false);
    ASSERT_TRUE(session.Solve());
    // An empty optional, and not an empty text, says that there is no exact value to copy.
    EXPECT_FALSE(session.ExactResultText(1, 0, '.').has_value());
    EXPECT_EQ(session.FractionResultText(1, 0), QStringLiteral("0,8000"));
}

// Exact results start switched off, so the singular system first passes as solved by the
// elimination. Switching them on must rework that answer without another call of Solve.
TEST_F(ExactSession, SwitchFollowsTheSettingsAndReworksTheResultsShown) {
    Settings stored;
    stored.Exact = false;
    session.StartUp(stored);
    EXPECT_FALSE(session.ExactEnabled());
    Enter(2, {"0.1", "0.3", "1", "0.3", "0.9", "1"});
    EXPECT_TRUE(session.Solve());
    EXPECT_EQ(session.Source(), ResultSource::RoundedSwitchedOff);
    EXPECT_FALSE(session.CurrentSettings(Settings{}, 96).Exact);
    // The spy must exist before the switch, because the signal has already been counted by the
    // time the lines below look.
    QSignalSpy arrived(&session, &Session::ExactArrived);
    session.SetExactEnabled(true);
    EXPECT_TRUE(session.CurrentSettings(Settings{}, 96).Exact);
    EXPECT_FALSE(session.HasResults());
    ASSERT_EQ(arrived.count(), 1);
    // The signal's argument says whether a unique solution was found; here the rows contradict
    // each other.
    EXPECT_FALSE(arrived.at(0).at(0).toBool());
}

// The matrix is upper triangular, and so is its inverse. The three entries below the diagonal are
// therefore exactly 0 and must show as a plain zero without a sign or an exponent.
TEST_F(ExactSession, ExactZerosShowAsZero) {
    Enter(3, {"0.1", "0.2", "0.3", "1", "0", "0.7", "0.11", "1", "0", "0", "0.3", "1"});
    ASSERT_TRUE(session.Solve());
    EXPECT_EQ(session.ResultText(2, 1), QStringLiteral(" 0"));
    EXPECT_EQ(session.ResultText(3, 1), QStringLiteral(" 0"));
    EXPECT_EQ(session.ResultText(3, 2), QStringLiteral(" 0"));
}

// Entries from the hundreds down to about 1E-1400 would need numbers of very many digits in exact
// arithmetic. The session gives that up and keeps the elimination's results, so Solve still
// succeeds.
TEST_F(ExactSession, TooCostlyShowsTheRoundedResults) {
    EnterSpread(1400);
    EXPECT_TRUE(session.Solve());
    EXPECT_EQ(session.Source(), ResultSource::RoundedTooCostly);
    EXPECT_TRUE(session.HasResults());
}

// The same session with its exact computations held until the test lets them run.
class HeldExactSession : public ExactSession {
protected:
    // Must stand before the session that takes its executor: members are built in this order and
    // destroyed in reverse, so the jobs' holder outlives the session.
    HeldJobs held;
    Session heldSession{{'.', ','}, held.Executor(), 0};
    HeldExactSession() {
        heldSession.StartUp(Settings{});
        // Runs whatever StartUp has queued, so that it is not still waiting when a test begins to
        // count arrivals.
        held.Release();
        heldSession.SetOrder(2);
        // The first element names std::tuple so that the type of the list can be deduced; the
        // other braces follow it.
        for (const auto& [i, j, text] :
             {std::tuple{1, 1, "2"}, {1, 2, "1"}, {1, 3, "3"}, {2, 1, "1"}, {2, 2, "3"}, {2, 3, "5"}}) {
            EXPECT_TRUE(heldSession.SetEntry(i, j, QString::fromLatin1(text)));
        }
    }
};

// Solve returns with the rounded results while the exact job waits. Releasing the job replaces
// them and sends one signal, without a second Solve.
TEST_F(HeldExactSession, LateResultsReplaceTheRoundedOnes) {
    QSignalSpy arrived(&heldSession, &Session::ExactArrived);
    ASSERT_TRUE(heldSession.Solve());
    EXPECT_EQ(heldSession.Source(), ResultSource::Computing);
    EXPECT_TRUE(heldSession.HasResults()); // the elimination's, at once
    held.Release();
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_TRUE(arrived.at(0).at(0).toBool());
    EXPECT_EQ(heldSession.Source(), ResultSource::Exact);
    EXPECT_EQ(heldSession.ResultText(1, 0), QStringLiteral(" 0.8"));
}

TEST_F(HeldExactSession, AnEditDiscardsARunningComputation) {
    QSignalSpy arrived(&heldSession, &Session::ExactArrived);
    ASSERT_TRUE(heldSession.Solve());
    const QString rounded = heldSession.ResultText(1, 0);
    // Created after Solve, so it counts only what the edit itself announces.
    QSignalSpy changed(&heldSession, &Session::Changed);
    ASSERT_TRUE(heldSession.SetEntry(1, 1, QStringLiteral("4")));
    // The status is told at once, not when the stopped run would have ended.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).value<Session::Changes>().testFlag(Session::Status));
    held.Release();
    // The job was released after the edit, but its answer belongs to the system before the edit
    // and must not be delivered. The rounded results stay, marked as interrupted.
    EXPECT_EQ(arrived.count(), 0);
    EXPECT_EQ(heldSession.Source(), ResultSource::RoundedInterrupted);
    EXPECT_EQ(heldSession.ResultText(1, 0), rounded);
}

TEST_F(HeldExactSession, NewDiscardsARunningComputation) {
    QSignalSpy arrived(&heldSession, &Session::ExactArrived);
    ASSERT_TRUE(heldSession.Solve());
    heldSession.New();
    held.Release();
    // Only the cleared system's own exact answer arrives: 0 = 0 in every row.
    ASSERT_EQ(arrived.count(), 1);
    // The discarded system had a unique solution and would have sent true, so false shows that
    // this arrival is not a late answer of the old one.
    EXPECT_FALSE(arrived.at(0).at(0).toBool());
    EXPECT_FALSE(heldSession.HasResults());
    ASSERT_NE(heldSession.General(), nullptr);
    EXPECT_EQ(heldSession.General()->Kind, SolutionKind::Infinite);
    EXPECT_EQ(heldSession.General()->Rank, 0);
}

TEST_F(HeldExactSession, SwitchingOffDiscardsARunningComputation) {
    QSignalSpy arrived(&heldSession, &Session::ExactArrived);
    ASSERT_TRUE(heldSession.Solve());
    heldSession.SetExactEnabled(false);
    held.Release();
    EXPECT_EQ(arrived.count(), 0);
    // The switch, and not the interruption, is given as the reason why the results are rounded.
    EXPECT_EQ(heldSession.Source(), ResultSource::RoundedSwitchedOff);
}

// Systems typed with fractions and long decimals are answered for the values
// as typed, not for their 80-bit roundings.
struct TypedSystemCase {
    const char* Name;
    QStringList Values;
    bool Solved;
    // Compared only when Solved is false; the test returns before that for a solved system, so
    // Unique in those rows is there for the reader.
    SolutionKind Kind;
};

class TypedSystemTest : public ExactSession, public ::testing::WithParamInterface<TypedSystemCase> {};

TEST_P(TypedSystemTest, IsAnsweredAsTyped) {
    const TypedSystemCase& c = GetParam();
    Enter(2, c.Values);
    EXPECT_EQ(bool(session.Solve()), c.Solved);
    if (c.Solved) {
        EXPECT_EQ(session.Source(), ResultSource::Exact);
        return;
    }
    // Asserted first because the next line reads through the pointer, which is null when there is
    // no general solution.
    ASSERT_NE(session.General(), nullptr);
    EXPECT_EQ(session.General()->Kind, c.Kind);
}

// With 1/3 the determinant is 1/3 x 3 - 1 = 0, and three times row 1 is (1, 3, 3): equal to a row
// 2 ending in 3, and in conflict with one ending in 4. With eighteen threes the determinant is
// -1E-18, which is small but not 0, so the system is solved. In the last case 0.09 - 0.09 is 0 and
// three times row 1 less row 2 leaves 0 = 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedSystemTest,
    ::testing::Values(
        TypedSystemCase{"ThirdsAreSingular", {"1/3", "1", "1", "1", "3", "3"}, false, SolutionKind::Infinite},
        TypedSystemCase{"ThirdsContradict", {"1/3", "1", "1", "1", "3", "4"}, false, SolutionKind::None},
        TypedSystemCase{"EighteenThreesAreNoThird",
                        {"0.333333333333333333", "1", "1", "1", "3", "3"},
                        true,
                        SolutionKind::Unique},
        TypedSystemCase{"LongDecimalIsRegular",
                        {"0.1000000000000000000001", "0.3", "1", "0.3", "0.9", "2"},
                        true,
                        SolutionKind::Unique},
        TypedSystemCase{
            "ItsShortRoundingIsSingular", {"0.1", "0.3", "1", "0.3", "0.9", "2"}, false, SolutionKind::None}),
    [](const ::testing::TestParamInfo<TypedSystemCase>& param) { return std::string(param.param.Name); });

// The second equation gives y = 22/45 x. Put into the first, that makes 127/315 x = 1, so x =
// 315/127 and y = 22/45 x 315/127 = 154/127.
TEST_F(ExactSession, TheSolutionOfFractionsIsExact) {
    Enter(2, {"1/3", "1/7", "1", "2/9", "-5/11", "0"});
    ASSERT_TRUE(session.Solve());
    session.SetDisplayMode(DisplayFraction);
    // 1/3 x + 1/7 y = 1, 2/9 x - 5/11 y = 0.
    EXPECT_EQ(session.ResultText(1, 0), QStringLiteral(" 315/127"));
    EXPECT_EQ(session.ResultText(2, 0), QStringLiteral(" 154/127"));
    EXPECT_EQ(session.EntryText(session.State().Typed(1, 1)), QStringLiteral(" 1/3"));
}

// For random exact values: typed, saved, opened, undone and redone, every
// cell is the same rational at every point, and the editor's text reads back
// to it.
TEST_F(ExactSession, ExactValuesSurviveSaveOpenUndoAndRedo) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int64_t> part(1, 99999999);
    const int n = 4;
    session.SetOrder(n);
    std::vector<Rational> typed;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            // Entries alternate like a chessboard: where i + j is odd a negative fraction,
            // elsewhere a decimal of up to 24 places. Both kinds are in general more than 80 bits
            // can hold, so a cell that kept only its rounded value would fail the comparison.
            const QString text =
                (i + j) % 2
                    ? QStringLiteral("-%1/%2").arg(part(random)).arg(part(random))
                    : QStringLiteral("0.%1%2%3").arg(part(random)).arg(part(random)).arg(part(random));
            ASSERT_TRUE(session.SetEntry(i, j, text));
            session.CloseStep();
            // The expected values are kept as rationals in row order, n + 1 to a row, which is the
            // index used below: for n = 4, cell (2, 1) is number 5.
            typed.push_back(ReadEntry(text.toStdString(), '.').Value->Exact());
        }
    }
    // The label names the stage that failed. An ASSERT in here leaves only the lambda, so later
    // stages are still checked.
    const auto expectTyped = [&](const char* where) {
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n + 1; ++j) {
                const TypedValue value = session.State().Typed(i, j);
                ASSERT_TRUE(value.Exact() == typed[static_cast<std::size_t>((i - 1) * (n + 1) + j - 1)])
                    << where << " " << i << "," << j;
                // The editor's text must read back to the same rational, or opening a cell and
                // leaving it unchanged would alter its value.
                const auto edited = ReadEntry(session.EditText(value).toStdString(), '.');
                ASSERT_TRUE(edited.Value && edited.Value->Exact() == value.Exact()) << where;
            }
        }
    };
    expectTyped("typed");
    test::TestFolder folder;
    const QString name = QString::fromStdString((folder / "exact.dat").string());
    ASSERT_TRUE(session.SaveAs(name));
    // Clears the system first, so that the values checked after Open can only have come from the
    // file.
    session.New();
    ASSERT_NE(session.Open(name), Session::OpenResult::FormatWrong);
    EXPECT_FALSE(session.Modified());
    expectTyped("opened");
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("5")));
    session.CloseStep();
    session.Undo();
    expectTyped("undone");
    session.Redo();
    EXPECT_EQ(session.State().A(1, 1), 5);
    // Undoes the redone 5, so that the next Undo reaches the step before it.
    session.Undo();
    session.Undo(); // the Open
    session.Redo();
    expectTyped("redone");
}

// What a cell shows and what its editor opens on, by display form: the
// exact value never hides behind a rounded text in the editor.
struct EntryShownCase {
    const char* Name;
    const char* Typed;
    int Mode;
    const char* Shown;
    const char* Edited;
};

class EntryShownTest : public ExactSession, public ::testing::WithParamInterface<EntryShownCase> {};

// The shown text and the editor's text are checked for the same stored value, as they may differ:
// in the automatic form 1/3 shows six digits, but its editor opens on the fraction.
TEST_P(EntryShownTest, ShowsAndEditsTheExactValue) {
    const EntryShownCase& c = GetParam();
    session.SetDisplayMode(c.Mode);
    session.SetPrecision(6);
    ASSERT_TRUE(session.SetEntry(1, 1, QString::fromUtf8(c.Typed)));
    const TypedValue value = session.State().Typed(1, 1);
    EXPECT_EQ(session.EntryText(value), QString::fromUtf8(c.Shown));
    EXPECT_EQ(session.EditText(value), QString::fromUtf8(c.Edited));
}

// A shown text without a minus sign starts with a blank in its place, unless the mark for a
// rounded value stands there. 1E-4990 is below the smallest 80-bit number, so a cell that went by
// its rounded value would show 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryShownTest,
    ::testing::Values(
        EntryShownCase{"ThirdInAutomatic", "1/3", DisplayAutomatic, " 0.333333", "1/3"},
        EntryShownCase{"ThirdAsFraction", "1/3", DisplayFraction, " 1/3", " 1/3"},
        EntryShownCase{"HalfAsFraction", "0.5", DisplayFraction, " 1/2", " 1/2"},
        EntryShownCase{"LongDecimalAllDigits", "0.1000000000000000000001", DisplayAutomatic, " 0.1",
                       "0.1000000000000000000001"},
        EntryShownCase{"LongDecimalMarkedAsFraction", "0.1000000000000000000001", DisplayFraction,
                       "\u2248 0.1", "0.1000000000000000000001"},
        EntryShownCase{"TinyBelowTheRangeIsNoZero", "1E-4990", DisplayFraction, " 1E-4990", " 1E-4990"},
        EntryShownCase{"ShortDecimalAsAlways", "0.1234567", DisplayAutomatic, " 0.123457", " 0.123457"}),
    [](const ::testing::TestParamInfo<EntryShownCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace kovrin
