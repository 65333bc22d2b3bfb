// The session without any window: its start-up from stored settings, its
// operations and what each one says has changed.

#include "session/session.h"

#include "files/equation_file.h"
#include "files/file_error.h"
#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace kovrin {
namespace {

QString Name(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Records every change the session announces.
struct Recorder {
    // The connection captures this and has no context object of its own, so the Recorder must stay
    // where it is and live as long as the session emits. The tests create it after their
    // preparation, which keeps the changes of the set-up out of the record.
    explicit Recorder(Session& session) {
        QObject::connect(&session, &Session::Changed, [this](Session::Changes what) {
            All |= what;
            ++Count;
        });
    }
    // The union of all announcements: it tells which flags came, but not how often or in what
    // order. Count tells a single announcement from several.
    Session::Changes All;
    int Count = 0;
};

// One start-up: store edits the settings before StartUp reads them, and the remaining fields are
// what the session must then report.
struct StartCase {
    const char* name;
    std::function<void(Settings&)> store;
    int order;
    int mode;
    int precision;
    int digits;
    char decimal;
    char thousands;
    Language language;
};

// The regional separators of these cases are ";" and " ", so that every
// separator the session shows is the one it chose.
const StartCase kStarts[] = {
    {"Defaults", [](Settings&) {}, 3, 0, 6, 2, '.', ' ', Language::English},
    {"OrderBroughtDown", [](Settings& s) { s.RowCount = 30; }, 25, 0, 6, 2, '.', ' ', Language::English},
    {"OrderBroughtUp", [](Settings& s) { s.RowCount = 1; }, 2, 0, 6, 2, '.', ' ', Language::English},
    {"ModeBroughtToFraction", [](Settings& s) { s.NumDispl = 7; }, 3, 3, 6, 2, '.', ' ', Language::English},
    {"ModeBelowSelectsNone", [](Settings& s) { s.NumDispl = -5; }, 3, -1, 6, 2, '.', ' ', Language::English},
    {"PrecisionBroughtUp", [](Settings& s) { s.Precision = 0; }, 3, 0, 2, 2, '.', ' ', Language::English},
    {"PrecisionBroughtDown", [](Settings& s) { s.Precision = 40; }, 3, 0, 18, 2, '.', ' ', Language::English},
    {"DigitsGiveWayToTheModesDefault",
     [](Settings& s) {
         // The stored 7 does not survive: mode 2 comes up with 4 digits.
         s.NumDispl = 2;
         s.Digits = 7;
     },
     3, 2, 6, 4, '.', ' ', Language::English},
    // The separator group moves from the point to the comma: the thousands
    // separator becomes the point.
    {"CommaSeparator", [](Settings& s) { s.DecSep = ','; }, 3, 0, 6, 2, ',', '.', Language::English},
    {"Dutch", [](Settings& s) { s.Language = 1; }, 3, 0, 6, 2, '.', ' ', Language::Dutch},
    {"UnknownLanguageReadsEnglish", [](Settings& s) { s.Language = 2; }, 3, 0, 6, 2, '.', ' ',
     Language::English},
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionStart : public testing::TestWithParam<StartCase> {};

TEST_P(SessionStart, TakesTheStoredSettingsIntoTheirRanges) {
    const StartCase& c = GetParam();
    Session session({';', ' '});
    Settings stored;
    // Set before the case's own store runs, so that a case such as CommaSeparator can still
    // replace it.
    stored.DecSep = '.';
    c.store(stored);
    Recorder changes(session);
    session.StartUp(stored);
    EXPECT_EQ(session.State().FRowCount, c.order);
    EXPECT_FALSE(session.Rounded().FSolved);
    EXPECT_EQ(session.DisplayMode(), c.mode);
    EXPECT_EQ(session.Precision(), c.precision);
    EXPECT_EQ(session.Digits(), c.digits);
    EXPECT_EQ(session.NumberSeparators().Decimal, c.decimal);
    EXPECT_EQ(session.NumberSeparators().Thousands, c.thousands);
    EXPECT_EQ(session.TextLanguage(), c.language);
    // One announcement that names everything a window shows.
    EXPECT_EQ(changes.Count, 1);
    // testFlags with several flags holds only if all of them are set, so a single missing one
    // fails the test.
    EXPECT_TRUE(changes.All.testFlags(Session::Input | Session::Order | Session::Results | Session::Display |
                                      Session::LanguageSwitched | Session::FontSet));
}

INSTANTIATE_TEST_SUITE_P(Settings, SessionStart, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<StartCase>& p) {
                             return std::string(p.param.name);
                         });

// What StartUp takes, CurrentSettings gives back, with the placement keys
// left to the window and the font size in points.
TEST(SessionSettings, WritesWhatItTook) {
    Session session({'.', ','});
    Settings stored;
    stored.FontName = "Arial";
    stored.FontSize = 12;
    stored.FontColor = 0x0000FF;
    stored.FontBold = true;
    stored.Toolbar = false;
    stored.Hints = false;
    // No known language: it reads as English, yet the number itself must come back unchanged when
    // the settings are written.
    stored.Language = 2;
    stored.RowCount = 7;
    stored.NumDispl = -1;
    stored.Precision = 9;
    stored.Digits = 2;
    stored.DecSep = ',';
    session.StartUp(stored);
    Settings placement;
    placement.Left = 11;
    placement.InpHeight = 150;
    // Everything but the two placement values is expected from what StartUp took; those two must
    // come from the argument.
    Settings expected = stored;
    expected.Left = 11;
    expected.InpHeight = 150;
    EXPECT_EQ(session.CurrentSettings(placement, 96), expected);
}

TEST(SessionSettings, PixelFontGivesPointsAtTheScreensDensity) {
    Session session({'.', ','});
    Settings stored;
    stored.FontSize = -13;
    session.StartUp(stored);
    // A negative size counts pixels, and a point is 1/72 inch: 13 * 72 / 96 = 9.75 rounds to 10.
    // At 192 dots per inch the same 13 pixels are 4.875 points, which rounds to 5.
    EXPECT_EQ(session.CurrentSettings({}, 96).FontSize, 10);
    EXPECT_EQ(session.CurrentSettings({}, 192).FontSize, 5);
    // A negative colour names a system colour: the navy stays.
    stored.FontColor = -5;
    // A second StartUp on the same session takes the settings afresh, so one test can try both
    // values.
    session.StartUp(stored);
    EXPECT_EQ(session.Color(), NavyColor);
}

// All flags in announced must come and none in notAnnounced may. A flag in neither set is left
// unchecked, so a case with an empty notAnnounced tolerates extra announcements.
struct OperationCase {
    const char* name;
    std::function<void(Session&)> run;
    Session::Changes announced;
    Session::Changes notAnnounced;
};

// Each operation starts on a solved 2 x 2 system in the Exponent mode with
// the digits at 3.
const OperationCase kOperations[] = {
    {"TypedEntryKeepsTheView", [](Session& s) { s.SetEntry(1, 1, QStringLiteral("4")); }, Session::Entry,
     Session::Input | Session::Results | Session::Display},
    {"NewOrderDropsTheResults", [](Session& s) { s.SetOrder(3); },
     Session::Order | Session::Input | Session::Results, Session::Display},
    {"SameOrderAnnouncesNothing", [](Session& s) { s.SetOrder(2); }, {}, Session::Order | Session::Results},
    {"DisplayClickResetsTheDigits", [](Session& s) { s.SetDisplayMode(1); }, Session::Display, {}},
    {"HintsResetTheDigits", [](Session& s) { s.ToggleHints(); }, Session::Hints | Session::Display, {}},
    {"ToolBarKeepsTheDigits", [](Session& s) { s.SetToolBarShown(false); }, Session::ToolBar,
     Session::Display},
    {"LanguageSwitch",
     [](Session& s) { s.SwitchLanguage(Language::Dutch); },
     Session::LanguageSwitched | Session::Display,
     {}},
    {"Solve", [](Session& s) { s.Solve(); }, Session::Input | Session::Results, {}},
    {"New", [](Session& s) { s.New(); }, Session::Input | Session::Results | Session::FileNameSet, {}},
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(SessionOperation, AnnouncesWhatItChanged) {
    Session session({'.', ','});
    session.StartUp(Settings{});
    session.SetOrder(2);
    // Only the first element names its type; the braces after it are converted to that same tuple.
    // The coefficients 2, 1, 1, 3 have the determinant 2 * 3 - 1 * 1 = 5, so the Solve below
    // succeeds.
    for (const auto& [row, col, text] : {std::tuple{1, 1, "2"}, {1, 2, "1"}, {2, 1, "1"}, {2, 2, "3"}}) {
        ASSERT_TRUE(session.SetEntry(row, col, QString::fromLatin1(text)));
    }
    ASSERT_TRUE(session.Solve());
    // The mode has to come before the digits, because choosing a mode resets them. With the digits
    // then at 3, choosing mode 1 again still has something to change, which is why
    // DisplayClickResetsTheDigits expects a Display announcement.
    session.SetDisplayMode(1);
    session.SetDigits(3);
    Recorder changes(session);
    GetParam().run(session);
    // With an empty set of flags testFlags holds only if nothing at all was recorded. That makes
    // SameOrderAnnouncesNothing a strict check, although its notAnnounced names just two flags.
    EXPECT_TRUE(changes.All.testFlags(GetParam().announced)) << changes.All.toInt();
    EXPECT_FALSE(changes.All & GetParam().notAnnounced) << changes.All.toInt();
}

INSTANTIATE_TEST_SUITE_P(Operations, SessionOperation, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<OperationCase>& p) {
                             return std::string(p.param.name);
                         });

// Follows one session through a chain of changes, so each expectation rests on the calls before
// it. The digits go from 3, kept by the tool bar, to 2 by the hints and to 4 by the fixed point
// mode.
TEST(SessionOperations, DigitsFollowTheModeAndTheSwitches) {
    Session session({'.', ','});
    session.StartUp(Settings{});
    session.SetDigits(3);
    session.SetToolBarShown(false);
    EXPECT_EQ(session.Digits(), 3);
    // Toggling the hints puts the digits back to the default of the mode in force, which is still
    // the one from the start: 2.
    session.ToggleHints();
    EXPECT_EQ(session.Digits(), 2);
    session.SetDisplayMode(DisplayFixedPoint);
    EXPECT_EQ(session.Digits(), 4);
    EXPECT_EQ(session.MinDigits(), 0);
    EXPECT_EQ(session.MaxDigits(), 18);
    EXPECT_EQ(session.Format(), FloatFormat::Number);
    // No item selected keeps the form shown before.
    session.SetDisplayMode(-3);
    EXPECT_EQ(session.DisplayMode(), -1);
    EXPECT_EQ(session.Format(), FloatFormat::Number);
}

TEST(SessionOperations, EntriesFollowTheDecimalSeparator) {
    Session session({'.', ','});
    session.StartUp(Settings{});
    EXPECT_TRUE(session.SetEntry(1, 1, QStringLiteral("1.5")));
    // The comma is the thousands separator here, so the text is refused and the 1.5 stored before
    // stays.
    EXPECT_FALSE(session.SetEntry(1, 1, QStringLiteral("2,5")));
    EXPECT_EQ(session.State().A(1, 1), Extended(1.5));
    // Taking the comma as decimal separator would leave both separators equal, so the thousands
    // separator has to move to the point.
    session.SetDecimalSeparator(',');
    EXPECT_EQ(session.NumberSeparators().Thousands, '.');
    EXPECT_TRUE(session.SetEntry(1, 1, QStringLiteral("2,5")));
    EXPECT_EQ(session.State().A(1, 1), Extended(2.5));
    // The value comes with a leading space and without a thousands separator, so only the decimal
    // comma shows the change.
    EXPECT_EQ(session.FormatValue(1234.5L), QStringLiteral(" 1234,5"));
    // The language command brings its own separator back, even when the
    // language does not change.
    session.SwitchLanguage(Language::English);
    EXPECT_EQ(session.NumberSeparators().Decimal, '.');
    EXPECT_EQ(session.NumberSeparators().Thousands, ',');
    EXPECT_EQ(session.Text(TextId::NoSolution), QStringLiteral("No solution"));
    session.SwitchLanguage(Language::Dutch);
    EXPECT_EQ(session.NumberSeparators().Decimal, ',');
    EXPECT_EQ(session.Text(TextId::NoSolution), QStringLiteral("Niet oplosbaar"));
}

TEST(SessionFiles, SaveAsThenOpenGivesTheSameSystem) {
    test::TestFolder folder;
    Session session({'.', ','});
    session.StartUp(Settings{});
    // Save writes to the name already known and cannot ask for one, so a session that has never
    // been saved or opened answers false.
    EXPECT_FALSE(session.Save()); // no file name: nothing written
    session.SetOrder(2);
    // The values include a negative one, fractions and both constants. All are exact in binary, so
    // the comparisons after reading need no tolerance.
    for (const auto& [row, col, text] :
         {std::tuple{1, 1, "2"}, {1, 2, "-1"}, {2, 1, "0.5"}, {2, 2, "4"}, {1, 3, "3"}, {2, 3, "-0.25"}}) {
        ASSERT_TRUE(session.SetEntry(row, col, QString::fromLatin1(text)));
    }
    const QString name = Name(folder / "example.dat");
    ASSERT_TRUE(session.SaveAs(name));
    EXPECT_EQ(session.FileName(), name);

    // A session of its own, so that the values checked below can come only from the file and not
    // from what was typed.
    Session reader({'.', ','});
    reader.StartUp(Settings{});
    Recorder changes(reader);
    // The coefficients 2, -1, 0.5 and 4 have the determinant 8.5, so opening the file also solves
    // it.
    EXPECT_EQ(reader.Open(name), Session::OpenResult::Solved);
    EXPECT_EQ(reader.FileName(), name);
    EXPECT_EQ(reader.State().FRowCount, 2);
    EXPECT_EQ(reader.State().A(2, 1), Extended(0.5));
    EXPECT_EQ(reader.State().A(2, 3), Extended(-0.25));
    EXPECT_TRUE(changes.All.testFlags(Session::FileNameSet | Session::Order | Session::Results));
}

TEST(SessionFiles, RefusedFilesLeaveEverythingAsItWas) {
    test::TestFolder folder;
    // The file asks for order 26, one more than the largest order of 25, and so is refused on its
    // first number.
    const auto bad = folder / "bad.dat";
    { std::ofstream(bad) << "26\r\n"; }
    Session session({'.', ','});
    session.StartUp(Settings{});
    // A typed value as a marker: had a refused file cleared or replaced the system, the 9 would be
    // gone.
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("9")));
    Recorder changes(session);
    EXPECT_EQ(session.Open(Name(bad)), Session::OpenResult::FormatWrong);
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(session.State().A(1, 1), Extended(9));
    EXPECT_TRUE(session.FileName().isEmpty());
    // A file that is not there is the file system's answer, with its path,
    // and changes nothing either.
    EXPECT_EQ(session.Open(Name(folder / "missing.dat")), Session::OpenResult::Unreadable);
    // Stops the test here if there is no error to look at, since the next lines dereference it.
    ASSERT_TRUE(session.OpenError());
    EXPECT_EQ(session.OpenError()->Fault(), FileFault::NotFound);
    EXPECT_EQ(session.OpenError()->Path(), folder / "missing.dat");
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(session.State().A(1, 1), Extended(9));
    // A save into a missing folder fails and says so; the name it was given
    // never becomes the file name.
    EXPECT_FALSE(session.SaveAs(Name(folder / "missing" / "x.dat")));
    EXPECT_TRUE(session.FileName().isEmpty());
    // The typed 9 was never written, so a failed save must leave the system marked as changed.
    EXPECT_TRUE(session.Modified());
}

TEST(SessionFiles, AFailedSaveAsKeepsTheEarlierName) {
    test::TestFolder folder;
    Session session({'.', ','});
    session.StartUp(Settings{});
    const QString first = Name(folder / "first.dat");
    ASSERT_TRUE(session.SaveAs(first));
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("4")));
    Recorder changes(session);
    EXPECT_FALSE(session.SaveAs(Name(folder / "missing" / "x.dat")));
    EXPECT_EQ(session.FileName(), first);
    // The failed SaveAs must stay silent: an announcement would make a window show a name that was
    // not taken.
    EXPECT_EQ(changes.Count, 0);
    EXPECT_TRUE(session.Modified());
    // Save takes no name, so it succeeds only if the earlier, writable one was kept. Only this
    // successful write clears the modified state.
    EXPECT_TRUE(session.Save());
    EXPECT_FALSE(session.Modified());
}

// Each case starts from a system of order 2 holding 1 in (1, 1), just saved.
struct ModifiedCase {
    const char* name;
    // Gets the test's folder as well, so that a case can stage a file of its own there before it
    // opens it.
    std::function<void(Session&, const std::filesystem::path&)> act;
    bool modified;
};

// Modified compares the present system with the one last saved, opened or cleared, and is no mark
// set by an edit. Typing 7 and then 1 again therefore ends unmodified, as does 1.0E0 for 1. The
// comparison looks at the sign of zero, which plain == would not: -0 where 0 was saved counts as a
// change.
const ModifiedCase kModifiedCases[] = {
    {"JustSaved", [](Session&, const std::filesystem::path&) {}, false},
    {"ValueTyped", [](Session& s, const std::filesystem::path&) { s.SetEntry(1, 2, QStringLiteral("5")); },
     true},
    {"ConstantTyped", [](Session& s, const std::filesystem::path&) { s.SetEntry(2, 3, QStringLiteral("5")); },
     true},
    {"ValueTypedBack",
     [](Session& s, const std::filesystem::path&) {
         s.SetEntry(1, 1, QStringLiteral("7"));
         s.SetEntry(1, 1, QStringLiteral("1"));
     },
     false},
    {"SameValueOtherText",
     [](Session& s, const std::filesystem::path&) { s.SetEntry(1, 1, QStringLiteral("1.0E0")); }, false},
    {"NegativeZero", [](Session& s, const std::filesystem::path&) { s.SetEntry(2, 2, QStringLiteral("-0")); },
     true},
    {"OrderRaised", [](Session& s, const std::filesystem::path&) { s.SetOrder(3); }, true},
    {"OrderRaisedAndBack",
     [](Session& s, const std::filesystem::path&) {
         // Lowering the order again brings back the saved system, so the detour through order 3
         // leaves no trace.
         s.SetOrder(3);
         s.SetOrder(2);
     },
     false},
    {"SolvedOnly", [](Session& s, const std::filesystem::path&) { s.Solve(); }, false},
    {"DisplayChanged",
     [](Session& s, const std::filesystem::path&) {
         // Switching to Dutch changes the decimal separator and with it the text of the entries,
         // but not the stored values that are compared.
         s.SetDisplayMode(DisplayFixedPoint);
         s.SwitchLanguage(Language::Dutch);
     },
     false},
    {"TypedThenNew",
     [](Session& s, const std::filesystem::path&) {
         s.SetEntry(1, 2, QStringLiteral("5"));
         // New makes the cleared system the one to compare with, so the typed 5 no longer counts
         // although it was never saved.
         s.New();
     },
     false},
    {"TypedThenSaved",
     [](Session& s, const std::filesystem::path&) {
         s.SetEntry(1, 2, QStringLiteral("5"));
         // Needs no name here, because the test's SaveAs has already set start.dat.
         s.Save();
     },
     false},
    {"TypedThenOpened",
     [](Session& s, const std::filesystem::path& folder) {
         { std::ofstream(folder / "other.dat") << "3 1 2 3 4 5 6 7 8 10 1 1 1"; }
         s.SetEntry(1, 2, QStringLiteral("5"));
         s.Open(Name(folder / "other.dat"));
     },
     false},
    // The file is taken before its elimination overflows: what is shown is
    // what the file holds.
    {"TypedThenOpenedAnOverflow",
     [](Session& s, const std::filesystem::path& folder) {
         { std::ofstream(folder / "huge.dat") << "2 1E-4000 1E4000 1E4000 1 1 1"; }
         // With the exact computation switched on, a rounded overflow is not the immediate answer
         // of a solve. Switching it off makes Open report the overflow that the file is built to
         // cause: 1E4000 / 1E-4000 is 1E8000, far beyond the largest 80-bit value of about
         // 1.2E4932.
         s.SetExactEnabled(false);
         s.SetEntry(1, 2, QStringLiteral("5"));
         EXPECT_EQ(s.Open(Name(folder / "huge.dat")), Session::OpenResult::Overflowed);
     },
     false},
    {"TypedThenRefusedFile",
     [](Session& s, const std::filesystem::path& folder) {
         { std::ofstream(folder / "bad.dat") << "26"; }
         // The unsaved 5 must survive the refusal that follows and still count as a change.
         s.SetEntry(1, 2, QStringLiteral("5"));
         s.Open(Name(folder / "bad.dat"));
     },
     true},
};

void PrintTo(const ModifiedCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionModifiedTest : public testing::TestWithParam<ModifiedCase> {};

TEST_P(SessionModifiedTest, FollowsTheSystemLastOpenedSavedOrCleared) {
    test::TestFolder folder;
    Session session({'.', ','});
    session.StartUp(Settings{});
    EXPECT_FALSE(session.Modified());
    session.SetOrder(2);
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("1")));
    EXPECT_TRUE(session.Modified());
    // Makes the system with 1 in (1, 1) the one that later changes are compared with. It also
    // gives the session a file name, which the case that calls Save depends on.
    ASSERT_TRUE(session.SaveAs(Name(folder / "start.dat")));
    ASSERT_FALSE(session.Modified());
    GetParam().act(session, folder.Path());
    EXPECT_EQ(session.Modified(), GetParam().modified);
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionModifiedTest, testing::ValuesIn(kModifiedCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SessionFiles, AnUnsolvableFileIsTakenAndSaysSo) {
    test::TestFolder folder;
    // The file holds the order, then the four coefficients, then the two constants. The
    // determinant is 1 * 4 - 2 * 2 = 0, so there is no unique solution.
    const auto file = folder / "singular.dat";
    { std::ofstream(file) << "2 1 2 2 4 1 1"; }
    Session session({'.', ','});
    session.StartUp(Settings{});
    EXPECT_EQ(session.Open(Name(file)), Session::OpenResult::NotSolved);
    // The file is read correctly and only its system cannot be solved, so unlike a refused file it
    // does become the session's file.
    EXPECT_EQ(session.FileName(), Name(file));
    EXPECT_FALSE(session.Rounded().FSolved);
}

TEST(SessionSolve, OverflowIsAnAnswerAndStillAnnouncesTheUnsolvedState) {
    Session session({'.', ','});
    Settings rounded;
    // Without the exact computation the rounded one alone decides the answer, so its overflow
    // comes back from Solve directly.
    rounded.Exact = false;
    session.StartUp(rounded);
    session.SetOrder(2);
    // Typing 1E3000 is allowed because it fits the number type; the overflow appears only in the
    // product of both diagonal elements, 1E6000.
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("1E3000")));
    ASSERT_TRUE(session.SetEntry(2, 2, QStringLiteral("1E3000")));
    Recorder changes(session);
    EXPECT_EQ(session.Solve().What, Session::SolveAnswer::Overflowed);
    EXPECT_FALSE(session.Rounded().FSolved);
    // A window has to hear of the failed solve too, or it would go on showing the results from
    // before.
    EXPECT_TRUE(changes.All.testFlag(Session::Results));
}

// Order 3 with every element numbered 10 i + j but a diagonal of 100.
void Number(Session& session) {
    // The default settings give order 3, so columns 1 to 4 below take in the constants. Most
    // values tell their own place, 23 for row 2 and column 3, so a paste that shifts or spills
    // into other cells is noticed.
    session.StartUp(Settings{});
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            // A diagonal of 100 keeps the system regular.
            session.SetEntry(i, j, QString::number(i == j ? 100 : 10 * i + j));
        }
    }
}

struct PasteCase {
    const char* name;
    int row;
    int col;
    TextBlock block;
    bool pasted;
    // The place of the first bad value, counted from 1 within the block and not within the system:
    // TooLargeRefused pastes at row 2 and still expects (1, 1). Both are 0 when no value was bad,
    // which includes blocks refused for their size.
    int badRow;
    int badCol;
    const char* badText;
    int order;
    // Elements (row, col, value) to check afterwards.
    std::vector<std::tuple<int, int, Extended>> values;
};

// At (1, 1), two rows of two or three values set the order to 2, the third value being the
// constant. Other blocks must fit the system as it is: from (3, 3) there is room for one row of
// two values. When a square block lowers the order, the constants move along, so 14 and 24 go from
// column 4 to column 3.
const PasteCase kPastes[] = {
    {"BlockAtTheFirstCellSetsTheOrder",
     1,
     1,
     {{"1", "2"}, {"3", "4"}},
     true,
     0,
     0,
     "",
     2,
     // The constants stay constants under the new order.
     {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}, {1, 3, 14}, {2, 3, 24}}},
    {"BlockWithConstantsSetsTheOrder",
     1,
     1,
     {{"1", "2", "5"}, {"3", "4", "6"}},
     true,
     0,
     0,
     "",
     2,
     {{1, 3, 5}, {2, 3, 6}}},
    {"NarrowBlockKeepsTheOrder", 1, 1, {{"1"}, {"2"}}, true, 0, 0, "", 3, {{1, 1, 1}, {2, 1, 2}, {3, 1, 31}}},
    {"RaggedBlockKeepsTheOrder",
     1,
     1,
     {{"1", "2"}, {"3"}},
     true,
     0,
     0,
     "",
     3,
     {{1, 2, 2}, {2, 1, 3}, {2, 2, 100}}},
    {"BlockElsewhereKeepsTheOrder",
     2,
     2,
     {{"1", "2"}, {"3", "4"}},
     true,
     0,
     0,
     "",
     3,
     {{2, 2, 1}, {2, 3, 2}, {3, 2, 3}, {3, 3, 4}}},
    {"BlockReachingTheConstantsFits",
     2,
     3,
     {{"1", "2"}, {"3", "4"}},
     true,
     0,
     0,
     "",
     3,
     {{2, 3, 1}, {2, 4, 2}, {3, 3, 3}, {3, 4, 4}}},
    {"BlockWiderThanTheRoomRefusedWhole",
     3,
     3,
     {{"1", "2", "9"}},
     false,
     0,
     0,
     "",
     3,
     {{3, 3, 100}, {3, 4, 34}}},
    {"BlockLongerThanTheRoomRefusedWhole",
     3,
     3,
     {{"1", "2"}, {"3", "4"}},
     false,
     0,
     0,
     "",
     3,
     {{3, 3, 100}, {3, 4, 34}}},
    {"BlockOfAnotherShapeAtTheFirstCellMustFit",
     1,
     1,
     {{"1", "2", "3", "4", "5"}},
     false,
     0,
     0,
     "",
     3,
     {{1, 1, 100}}},
    {"FirstBadValueNamedRowsFirst", 1, 1, {{"1", "x"}, {"y", "4"}}, false, 1, 2, "x", 3, {{1, 1, 100}}},
    {"TooLargeRefused", 2, 1, {{"1E5000"}}, false, 1, 1, "1E5000", 3, {{2, 1, 21}}},
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(SessionPaste, StoresAllOrNothing) {
    const PasteCase& c = GetParam();
    Session session({'.', ','});
    Number(session);
    // The paste has to meet valid results, or the checks on dropped and stale results below would
    // prove nothing.
    ASSERT_TRUE(session.Solve());
    Recorder changes(session);
    const Session::PasteOutcome outcome = session.Paste(c.row, c.col, c.block);
    EXPECT_EQ(outcome.Pasted, c.pasted);
    EXPECT_EQ(outcome.Row, c.badRow);
    EXPECT_EQ(outcome.Col, c.badCol);
    EXPECT_EQ(outcome.Text, QString::fromLatin1(c.badText));
    EXPECT_EQ(session.State().FRowCount, c.order);
    for (const auto& [row, col, value] : c.values) {
        EXPECT_EQ(session.State().A(row, col), value) << row << "," << col;
    }
    // A whole block is one announcement, however many cells it fills, and a refused block is none.
    EXPECT_EQ(changes.Count, c.pasted ? 1 : 0);
    // A new order drops the results; other pastes leave them, stale.
    EXPECT_EQ(session.Rounded().FSolved, c.order == 3);
    // Order 3 stands for an unchanged order here: the test starts with it, and the blocks that set
    // an order set 2. A refused paste changes no input, so the results stay current.
    EXPECT_EQ(session.ResultsStale(), c.pasted && c.order == 3);
}

TEST(SessionPasteRoom, ARefusedBlockSaysItsSizeAndTheRoom) {
    Session session({'.', ','});
    Number(session);
    // Taken after the numbering, so that only a step added by the refused paste could change the
    // count.
    const int steps = session.UndoStack().count();
    // A 4 x 4 block at row 3, column 3 of a 3 x 3 system: one row and two
    // values a row fit there.
    const TextBlock block(4, QStringList{"1", "2", "3", "4"});
    const Session::PasteOutcome outcome = session.Paste(3, 3, block);
    EXPECT_FALSE(outcome.Pasted);
    EXPECT_TRUE(outcome.TooLarge);
    EXPECT_EQ(outcome.BlockRows, 4);
    EXPECT_EQ(outcome.BlockCols, 4);
    // Row 3 is the last row, and columns 3 and 4 are left in it, the second of them holding the
    // constant.
    EXPECT_EQ(outcome.RoomRows, 1);
    EXPECT_EQ(outcome.RoomCols, 2);
    EXPECT_EQ(session.UndoStack().count(), steps);
    // Four constants into the two below row 2.
    const Session::PasteOutcome column = session.Paste(2, 4, TextBlock(4, QStringList{"1"}));
    EXPECT_TRUE(column.TooLarge);
    // From row 2 the rows 2 and 3 are left, and column 4 is the last, so the room is two rows of
    // one value.
    EXPECT_EQ(column.RoomRows, 2);
    EXPECT_EQ(column.RoomCols, 1);
    EXPECT_EQ(session.State().A(2, 4), 24);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SessionPaste, testing::ValuesIn(kPastes),
                         [](const testing::TestParamInfo<PasteCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(SessionStale, ResultsStaleWhileTheInputDiffersFromTheSolvedOne) {
    Session session({'.', ','});
    Number(session);
    EXPECT_FALSE(session.ResultsStale()); // nothing solved, nothing stale
    ASSERT_TRUE(session.Solve());
    EXPECT_FALSE(session.ResultsStale());
    ASSERT_TRUE(session.SetEntry(2, 4, QStringLiteral("7")));
    EXPECT_TRUE(session.ResultsStale());
    // Puts back the 24 that was there when the system was solved. The results count as current
    // again without a new Solve, because the inputs are compared and not the edits counted.
    session.RestoreEntry(2, 4, TypedValue(24));
    EXPECT_FALSE(session.ResultsStale());
    // Negative zero is another input than zero.
    ASSERT_TRUE(session.SetEntry(1, 2, QStringLiteral("0")));
    // Makes positive zero part of the solved input, so that the sign is the only difference the
    // next entry brings.
    ASSERT_TRUE(session.Solve());
    ASSERT_TRUE(session.SetEntry(1, 2, QStringLiteral("-0")));
    EXPECT_TRUE(session.ResultsStale());
    // Elements beyond the order do not count.
    ASSERT_TRUE(session.Solve());
    // An element outside the order can be stored all the same; it is not part of the system of
    // order 3 that was solved.
    ASSERT_TRUE(session.SetEntry(5, 5, QStringLiteral("1")));
    EXPECT_FALSE(session.ResultsStale());
    // A display change is no input change; an open or a new system solves afresh.
    session.SetPrecision(12);
    // Makes the results stale first, so that the answer after New is due to New and not to an
    // input left unchanged.
    ASSERT_TRUE(session.SetEntry(1, 1, QStringLiteral("3")));
    session.New();
    EXPECT_FALSE(session.ResultsStale());
}

} // namespace
} // namespace kovrin
