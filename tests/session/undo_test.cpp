// The session's steps back and forth: what undo and redo give back (values
// bit for bit, N, the file name, the unsaved mark, stale results) after
// sequences of typing, pasting, changes of N, New and Open; and the data
// files that are short, overlong or need more than 15 digits.

#include "session/session.h"

#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace kovrin {
namespace {

QString Name(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Compares the ten bytes that hold the value and not sizeof, since padding behind them may differ
// between equal values. Unlike ==, this tells -0 from 0.
bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Everything a step may change that can be seen, compared bit for bit: the
// elements of the order in force (one beyond them is never seen: a larger
// order clears it).
struct Picture {
    int Order = 0;
    // Row by row with the constant at the end of the row: for order 3, element (2,3) has index 1 *
    // 4 + 2 = 6.
    std::vector<Extended> Elements;
    QString FileName;
    bool Modified = false;
};

Picture Take(const Session& session) {
    Picture picture{session.State().FRowCount, {}, session.FileName(), session.Modified()};
    const int n = session.State().FRowCount;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            picture.Elements.push_back(session.State().A(i, j));
        }
    }
    return picture;
}

void ExpectSame(const Picture& actual, const Picture& expected) {
    EXPECT_EQ(actual.Order, expected.Order);
    EXPECT_EQ(actual.FileName, expected.FileName);
    EXPECT_EQ(actual.Modified, expected.Modified);
    const auto columns = static_cast<std::size_t>(expected.Order + 1);
    for (std::size_t k = 0; k < expected.Elements.size() && k < actual.Elements.size(); ++k) {
        if (!SameBits(actual.Elements[k], expected.Elements[k])) {
            // Turns the index back into row and column: with 4 columns, k = 6 gives 6 / 4 + 1 = 2
            // and 6 % 4 + 1 = 3. Printed as doubles, two values that differ in the last bits may
            // read alike.
            ADD_FAILURE() << "element " << k / columns + 1 << "," << k % columns + 1 << " is "
                          << static_cast<double>(actual.Elements[k]) << ", not "
                          << static_cast<double>(expected.Elements[k]);
            return;
        }
    }
}

class SessionUndo : public testing::Test {
protected:
    // Both files hold the order first and then n * (n + 1) values, 6 for order 2 and 20 for order
    // 4. The stream is a temporary, so the file is closed and complete at the end of its
    // statement.
    void SetUp() override {
        session.StartUp(Settings{});
        { std::ofstream(folder / "two.dat") << "2 2 -1 0.5 4 3 -0.25"; }
        { std::ofstream(folder / "four.dat") << "4 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 2 3 4"; }
    }
    // A refused text fails the test, but the assertion leaves just this helper and the test runs
    // on. The step stays open, so a further call on the same cell joins it.
    void Type(int row, int col, const char* text) {
        ASSERT_TRUE(session.SetEntry(row, col, QString::fromLatin1(text)));
    }

    test::TestFolder folder;
    Session session{Separators{'.', ','}};
};

// Three texts typed in one cell make one step that leads from 0 to -2.5. CloseStep splits the 7
// off although it goes into the same cell, and the 8 starts a third step by changing cells.
TEST_F(SessionUndo, OneEditingOfACellIsOneStepWhateverTheKeys) {
    EXPECT_FALSE(session.SetEntry(1, 1, QStringLiteral("-"))); // no number yet: nothing stored
    Type(1, 1, "-2");
    Type(1, 1, "-2.");
    Type(1, 1, "-2.5");
    EXPECT_EQ(session.UndoStack().count(), 1);
    EXPECT_EQ(session.UndoText(), QStringLiteral("&Undo typing in row 1, column 1"));
    session.CloseStep();
    Type(1, 1, "7");
    Type(3, 4, "8");
    EXPECT_EQ(session.UndoStack().count(), 3);
    EXPECT_EQ(session.UndoText(), QStringLiteral("&Undo typing in constant 3"));
    session.Undo();
    session.Undo();
    EXPECT_EQ(session.State().A(1, 1), Extended(-2.5));
    EXPECT_EQ(session.RedoText(), QStringLiteral("&Redo typing in row 1, column 1"));
    session.Undo();
    EXPECT_TRUE(SameBits(session.State().A(1, 1), 0));
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.UndoText(), QStringLiteral("&Undo"));
    // The step was made before the switch, yet its text comes in Dutch: the wording follows the
    // language in force when it is asked for.
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(session.RedoText(), QStringLiteral("&Opnieuw: typen in rij 1, kolom 1"));
}

TEST_F(SessionUndo, ATypedValueBackToWhereItBeganIsNoStep) {
    Type(2, 2, "5");
    // From 0 to 5 and back to 0 within one open step: nothing is left to undo and the step leaves
    // the stack, so the count is 0, not 1.
    Type(2, 2, "0");
    EXPECT_EQ(session.UndoStack().count(), 0);
    session.RestoreEntry(2, 2, TypedValue(0)); // Escape without typing
    EXPECT_EQ(session.UndoStack().count(), 0);
    Type(2, 2, "-0"); // another value: the sign of zero counts
    EXPECT_EQ(session.UndoStack().count(), 1);
    session.Undo();
    // -0 == 0 holds, so a plain comparison would pass with the wrong sign.
    EXPECT_FALSE(std::signbit(session.State().A(2, 2)));
    session.Redo();
    EXPECT_TRUE(std::signbit(session.State().A(2, 2)));
}

// One row of the table: act brings a session just started to some state, undos steps are taken
// back, then check and undoText describe what must be there. Redoing the same number must lead
// back to the state after act.
struct UndoCase {
    const char* name;
    std::function<void(Session&, const test::TestFolder&)> act;
    int undos;
    std::function<void(const Session&, const test::TestFolder&)> check;
    const char* undoText;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

const UndoCase kUndoCases[] = {
    {"PasteUndoneBitForBit",
     [](Session& s, const test::TestFolder&) {
         s.SetEntry(1, 1, QStringLiteral("0.1"));
         s.CloseStep();
         s.Paste(1, 1, {{"1.25", "-0"}, {"3", "4"}});
     },
     1,
     [](const Session& s, const test::TestFolder&) {
         EXPECT_EQ(s.State().FRowCount, 3);
         // Parsed from text because the literal 0.1 is a double and, widened, has other bits than
         // 0.1 read to full precision.
         EXPECT_TRUE(SameBits(s.State().A(1, 1), *ParseEntry("0.1", '.')));
         EXPECT_TRUE(SameBits(s.State().A(1, 2), 0));
     },
     "&Undo typing in row 1, column 1"},
    {"PasteThatSetTheOrderGivesTheOrderBack",
     [](Session& s, const test::TestFolder&) {
         // One undo gives order 3 back and empties the stack, so the pasted values and the order
         // change that came with them are a single step.
         s.Paste(1, 1, {{"1", "2"}, {"3", "4"}});
     },
     1, [](const Session& s, const test::TestFolder&) { EXPECT_EQ(s.State().FRowCount, 3); }, "&Undo"},
    {"OrderChangesOneByOne",
     [](Session& s, const test::TestFolder&) {
         s.SetOrder(5);
         s.SetOrder(7);
     },
     1, [](const Session& s, const test::TestFolder&) { EXPECT_EQ(s.State().FRowCount, 5); },
     "&Undo number of rows 5"},
    {"OpenUndoneGivesBackSystemAndName",
     [](Session& s, const test::TestFolder& f) {
         s.Open(Name(f / "two.dat"));
         s.Open(Name(f / "four.dat"));
     },
     1,
     [](const Session& s, const test::TestFolder& f) {
         EXPECT_EQ(s.FileName(), Name(f / "two.dat"));
         EXPECT_EQ(s.State().FRowCount, 2);
         EXPECT_EQ(s.State().A(2, 3), Extended(-0.25));
         EXPECT_FALSE(s.Modified()); // back at the file as it was opened
         // The results were those of another order: gone, as after a change of N.
         EXPECT_FALSE(s.Rounded().FSolved);
     },
     "&Undo open two.dat"},
    {"OpenAfterTypingGivesBackTheUnsavedWork",
     [](Session& s, const test::TestFolder& f) {
         // No CloseStep here: Open must end the typing itself, or the undo would take the 9 away
         // together with the file.
         s.SetEntry(2, 2, QStringLiteral("9"));
         s.Open(Name(f / "two.dat"));
     },
     1,
     [](const Session& s, const test::TestFolder&) {
         EXPECT_EQ(s.FileName(), QString());
         EXPECT_EQ(s.State().FRowCount, 3);
         EXPECT_EQ(s.State().A(2, 2), 9);
         EXPECT_TRUE(s.Modified());
     },
     "&Undo typing in row 2, column 2"},
    {"NewUndone",
     [](Session& s, const test::TestFolder& f) {
         s.Open(Name(f / "two.dat"));
         s.SetEntry(1, 1, QStringLiteral("6"));
         s.New();
     },
     1,
     [](const Session& s, const test::TestFolder& f) {
         EXPECT_EQ(s.FileName(), Name(f / "two.dat"));
         EXPECT_EQ(s.State().A(1, 1), 6);
         EXPECT_TRUE(s.Modified());
     },
     "&Undo typing in row 1, column 1"},
    {"TypingAfterSolveMarksStaleAndUndoMakesFresh",
     [](Session& s, const test::TestFolder& f) {
         // Open has solved the system already, with no call to Solve here. Undoing the 6 restores
         // the elements those results were computed from, so they count as fresh again without
         // solving anew.
         s.Open(Name(f / "two.dat"));
         s.SetEntry(1, 1, QStringLiteral("6"));
     },
     1,
     [](const Session& s, const test::TestFolder&) {
         EXPECT_TRUE(s.Rounded().FSolved);
         EXPECT_FALSE(s.ResultsStale());
         EXPECT_FALSE(s.Modified());
     },
     "&Undo open two.dat"},
    {"SaveIsNoStepButMovesTheUnsavedMark",
     [](Session& s, const test::TestFolder& f) {
         s.SetEntry(1, 1, QStringLiteral("6"));
         s.CloseStep();
         s.SetEntry(1, 2, QStringLiteral("7"));
         // The file now holds 6 and 7. Undoing the 7 leaves the session one step away from the
         // saved state, so it is modified, while the name stays saved.dat because saving is no
         // step to take back.
         s.SaveAs(Name(f / "saved.dat"));
     },
     1,
     [](const Session& s, const test::TestFolder& f) {
         EXPECT_EQ(s.FileName(), Name(f / "saved.dat"));
         EXPECT_EQ(s.State().A(1, 2), 0);
         EXPECT_TRUE(s.Modified());
     },
     "&Undo typing in row 1, column 1"},
    {"SolveAndOptionsAreNoSteps",
     [](Session& s, const test::TestFolder&) {
         s.SetEntry(1, 1, QStringLiteral("6"));
         // Were one of these calls a step, the single undo would take it back instead and leave
         // the 6 in the cell.
         s.Solve();
         s.SetDisplayMode(DisplayFixedPoint);
         s.SetPrecision(9);
         s.SwitchLanguage(Language::English);
     },
     1, [](const Session& s, const test::TestFolder&) { EXPECT_EQ(s.State().A(1, 1), 0); }, "&Undo"},
};

class SessionUndoTable : public testing::TestWithParam<UndoCase> {};

TEST_P(SessionUndoTable, GivesBackWhatTheStepChanged) {
    test::TestFolder folder;
    { std::ofstream(folder / "two.dat") << "2 2 -1 0.5 4 3 -0.25"; }
    { std::ofstream(folder / "four.dat") << "4 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 2 3 4"; }
    Session session({'.', ','});
    session.StartUp(Settings{});
    GetParam().act(session, folder);
    const Picture done = Take(session);
    for (int k = 0; k < GetParam().undos; ++k) {
        session.Undo();
    }
    GetParam().check(session, folder);
    // The text names the step now on top, so a surplus or missing step shows up here even where
    // check passes.
    EXPECT_EQ(session.UndoText(), QString::fromLatin1(GetParam().undoText));
    // And forward again to where it was.
    for (int k = 0; k < GetParam().undos; ++k) {
        session.Redo();
    }
    ExpectSame(Take(session), done);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SessionUndoTable, testing::ValuesIn(kUndoCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SessionUndo, ANewStepDropsTheStepsUndone) {
    Type(1, 1, "1");
    session.CloseStep();
    Type(1, 2, "2");
    session.Undo();
    // Takes the place of the undone 2: the stack then holds the steps for (1,1) and (1,3), and
    // nothing is left to redo.
    Type(1, 3, "3");
    EXPECT_FALSE(session.UndoStack().canRedo());
    EXPECT_EQ(session.UndoStack().count(), 2);
}

TEST_F(SessionUndo, KeepsAtLeastAHundredSteps) {
    for (int k = 1; k <= 150; ++k) {
        Type(1, 1, std::to_string(k).c_str());
        // Without this the 150 texts, typed in one cell, would join into a single step.
        session.CloseStep();
    }
    for (int k = 0; k < 100; ++k) {
        session.Undo();
    }
    // Step k left the value k, so 100 undos from 150 end at 50; a stack that kept fewer would stop
    // at a higher number.
    EXPECT_EQ(session.State().A(1, 1), 50);
}

TEST_F(SessionUndo, StartUpClearsTheStepsNothingElseDoes) {
    Type(1, 1, "1");
    session.Open(Name(folder / "two.dat"));
    session.New();
    ASSERT_TRUE(session.SaveAs(Name(folder / "new.dat")));
    EXPECT_EQ(session.UndoStack().count(), 3);
    session.StartUp(Settings{});
    EXPECT_EQ(session.UndoStack().count(), 0);
}

// Random typing, pastes, orders, New and Open; undoing every step gives the
// start back bit for bit, redoing every step the end.
TEST_F(SessionUndo, UndoingEverythingGivesTheStartBackBitForBit) {
    std::mt19937 random(1517);
    // 1E-4940 and 1E4000 lie outside the range of double and the 19 digits exceed its precision,
    // so a detour through double would change their bits. x is no number.
    const char* const texts[] = {"0.1", "-0", "1E-4940", "1.234567890123456789", "-7", "1E4000", "x", "3,5"};
    for (int round = 0; round < 20; ++round) {
        session.StartUp(Settings{});
        const Picture start = Take(session);
        // Forty passes add at most forty steps, fewer than the hundred the stack must keep, so the
        // start of the round can be reached again.
        for (int k = 0; k < 40; ++k) {
            const int n = session.State().FRowCount;
            const int row = static_cast<int>(random() % static_cast<unsigned>(n)) + 1;
            const int col = static_cast<int>(random() % static_cast<unsigned>(n + 1)) + 1;
            switch (random() % 8) {
            case 0:
            case 1:
            case 2:
                // The result is ignored, as a refused text is part of the mix. In about half the
                // cases the step stays open, so a following entry in the same cell can join it.
                session.SetEntry(row, col, QString::fromLatin1(texts[random() % std::size(texts)]));
                if (random() % 2 == 0)
                    session.CloseStep();
                break;
            case 3:
                session.Paste(row, col, {{"1.5", "-0"}, {"2E-4950", "4"}});
                break;
            case 4:
                session.SetOrder(static_cast<int>(random() % 6) + 2);
                break;
            case 5:
                session.New();
                break;
            case 6:
                try {
                    session.Open(Name(folder / (random() % 2 == 0 ? "two.dat" : "four.dat")));
                } catch (const std::exception&) {
                }
                break;
            default:
                session.Undo();
                break;
            }
        }
        const Picture end = Take(session);
        // The number of steps in force, not count(): with 12 on the stack and the last 2 undone it
        // is 10, and 10 redos lead back to end while 12 would overshoot.
        const int steps = session.UndoStack().index();
        while (session.UndoStack().canUndo()) {
            session.Undo();
        }
        ExpectSame(Take(session), start);
        for (int k = 0; k < steps; ++k) {
            session.Redo();
        }
        ExpectSame(Take(session), end);
        if (HasFailure())
            return;
    }
}

TEST(SessionFileCounts, AShortFileOpensModifiedAndSaysHowManyValuesWereMissing) {
    test::TestFolder folder;
    { std::ofstream(folder / "short.dat") << "2 2 -1 0.5 4"; }
    { std::ofstream(folder / "long.dat") << "2 2 -1 0.5 4 3 -0.25 9 9 9"; }
    { std::ofstream(folder / "whole.dat") << "2 2 -1 0.5 4 3 -0.25"; }
    Session session({'.', ','});
    session.StartUp(Settings{});
    session.Open(Name(folder / "short.dat"));
    // Order 2 needs 2 * 3 = 6 values and the file has 4, so 2 are missing and the last constant
    // reads 0. The system then differs from the file, hence the unsaved mark.
    EXPECT_EQ(session.OpenedCount().Expected, 6);
    EXPECT_EQ(session.OpenedCount().Missing, 2);
    EXPECT_EQ(session.State().A(2, 3), 0);
    EXPECT_TRUE(session.Modified());
    session.Open(Name(folder / "long.dat"));
    EXPECT_EQ(session.OpenedCount().Beyond, 3);
    EXPECT_TRUE(session.Modified());
    // Saved whole, it is the saved system.
    ASSERT_TRUE(session.Save());
    EXPECT_FALSE(session.Modified());
    session.Open(Name(folder / "whole.dat"));
    EXPECT_TRUE(session.OpenedCount().Whole());
    EXPECT_FALSE(session.Modified());
}

TEST(SessionFileCounts, AFailedSaveSaysWhichFileAndWhy) {
    test::TestFolder folder;
    Session session({'.', ','});
    session.StartUp(Settings{});
    // The folder gone was not made, so the file can't be created. SaveAs reports this by its
    // result, and the path and reason stay in SaveError until a save succeeds.
    EXPECT_FALSE(session.SaveAs(Name(folder / "gone" / "x.dat")));
    ASSERT_TRUE(session.SaveError().has_value());
    EXPECT_EQ(session.SaveError()->Path(), folder / "gone" / "x.dat");
    EXPECT_FALSE(session.SaveError()->Reason().empty());
    EXPECT_TRUE(session.SaveAs(Name(folder / "x.dat")));
    EXPECT_FALSE(session.SaveError().has_value());
}

// A value typed with 19 digits, saved and reopened, is the value typed: the
// results of the reopened system are those of the system saved.
TEST(SessionFileCounts, NineteenTypedDigitsComeBackAndSoDoTheResults) {
    test::TestFolder folder;
    Session typed({'.', ','});
    typed.StartUp(Settings{});
    typed.SetOrder(2);
    // Nineteen digits are more than a double can hold, so the file must carry the full extended
    // value for the bits to match.
    const char* const texts[2][3] = {{"1.234567890123456789", "0.3333333333333333333", "1"},
                                     {"-2.718281828459045235", "9.999999999999999999", "2"}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            ASSERT_TRUE(typed.SetEntry(i, j, QString::fromLatin1(texts[i - 1][j - 1])));
        }
    }
    ASSERT_TRUE(typed.SaveAs(Name(folder / "digits.dat")));
    ASSERT_TRUE(typed.Solve());
    Session reopened({'.', ','});
    reopened.StartUp(Settings{});
    ASSERT_EQ(reopened.Open(Name(folder / "digits.dat")), Session::OpenResult::Solved);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_TRUE(SameBits(reopened.State().A(i, j), typed.State().A(i, j))) << i << "," << j;
        }
    }
    EXPECT_TRUE(SameBits(reopened.Rounded().FDeterminant, typed.Rounded().FDeterminant));
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 5; ++j) {
            EXPECT_TRUE(SameBits(reopened.Rounded().W(i, j), typed.Rounded().W(i, j))) << i << "," << j;
        }
    }
}

} // namespace
} // namespace kovrin
