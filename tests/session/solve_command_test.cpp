/*
 * Runs the solve command inside the test process on small data files and compares its exit code,
 * output and error text with a table of expected results. One shared test body writes an entry's
 * data, adds its options to the argument list, runs the command and checks what comes back, so a
 * new case needs only a new entry. The data text gives the order first, then the matrix row by
 * row, then the constants. A separate test checks which mode the command line asks for, without
 * solving anything.
 */
#include "session/solve_command.h"

#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kovrin {
namespace {

// One run of the command and what it must give. The table fills these fields by position, so
// moving or inserting a field here shifts the meaning of the entries.
struct CommandCase {
    // Becomes part of the test's name through the lambda at the end of the table. Googletest
    // accepts only letters, digits and underscores there, and no duplicates.
    const char* name;
    const char* file; // the data file's contents; nullptr: no file
    // Passed after the file name, one list item for each word: an option and its value are two
    // items, as in --output and csv.
    QStringList options;
    // 0 when a solution is printed, 1 when there is no unique solution or the rounded arithmetic
    // overflows, 2 when the file or the arguments cannot be used. The cases that end with 2 expect
    // no output at all.
    int exitCode;
    // Compared in full, down to the last newline, so a change in spacing or in the order of the
    // lines fails the case.
    const char* output;
    // Must not be nullptr, since the test reads its first character. An empty text demands that no
    // error came back.
    const char* error; // the start of standard error
};

// Lets googletest show the case by name in a failure instead of dumping the struct's bytes. It is
// found by argument-dependent lookup, so it has to stay in the namespace of CommandCase.
std::ostream& operator<<(std::ostream& os, const CommandCase& c) {
    return os << c.name;
}

class SolveCommandTest : public ::testing::TestWithParam<CommandCase> {};

// The checks are EXPECT and not ASSERT, so a wrong exit code is reported together with the output
// and the error of the same run.
TEST_P(SolveCommandTest, PrintsAndEnds) {
    const CommandCase& c = GetParam();
    test::TestFolder folder;
    const auto path = folder / "system.dat";
    // With nullptr nothing is written, though the path is still passed on: that is how NoFile
    // reaches the "File not found" message and exit code 2.
    if (c.file) {
        // The stream is a temporary, closed at the end of this statement, so the contents are
        // flushed before the command opens the file. A named stream would have to be closed first.
        std::ofstream(path) << c.file;
    }
    // The first item stands for the program's own name, as argv[0] does, ahead of the real
    // arguments.
    QStringList arguments{QStringLiteral("kovrin"), QStringLiteral("--solve"),
                          QString::fromStdString(path.string())};
    // The options follow the file, so a bare word among them arrives as a second file: SecondFile
    // adds other.dat and expects "unexpected argument".
    arguments << c.options;
    const SolveCommandResult result = RunSolveCommand(CommandLine(arguments));
    EXPECT_EQ(result.ExitCode, c.exitCode);
    EXPECT_EQ(result.Output.toStdString(), c.output);
    // Split off because every string starts with the empty string: startsWith alone would pass
    // even when an unwanted message came back.
    if (*c.error == '\0') {
        EXPECT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    } else {
        // Only the start is compared, since some messages go on with the path of the test folder,
        // which the table cannot know. BadOrder therefore stops at "The file /".
        EXPECT_TRUE(result.Error.startsWith(QString::fromUtf8(c.error))) << result.Error.toStdString();
    }
    // Whatever the exit code, an error takes exactly one line with its newline. This also covers
    // ShortFileIsTold, which succeeds with 0 and still reports the absent value.
    EXPECT_TRUE(result.Error.isEmpty() || result.Error.count(QLatin1Char('\n')) == 1);
}

// Matrix rows 2 1 and 1 3, constants 3 and 5. The determinant is 2 * 3 - 1 * 1 = 5, so X1 = (3 * 3
// - 1 * 5) / 5 = 0.8 and X2 = (2 * 5 - 1 * 3) / 5 = 1.4. The expected condition number, 3.2,
// equals the product of the largest absolute row sums: 4 for the matrix and 0.8 for the inverse.
constexpr const char* kExample = "2 2 1 1 3 3 5";
// Singular as typed: 0.1 * 0.9 - 0.3 * 0.3 = 0, and 3 R1 - R2 leaves 0 = 3 - 1 = 2. Binary numbers
// cannot hold 0.1, 0.3 or 0.9 exactly, so with --no-exact the determinant comes out as
// -5.42101E-21 and the run ends with 0, a huge solution and a warning.
constexpr const char* kTenths = "2 0.1 0.3 0.3 0.9 1 1";
// R1 - 2 R2 + R3 is zero in each column and the constants agree, 1 - 4 + 3 = 0, so the rank is 2
// and X3 is free. The cases with 4 as the last constant leave 1 - 4 + 4 = 1 instead, hence no
// solution.
constexpr const char* kOneToNine = "3 1 2 3 4 5 6 7 8 9 1 2 3";
// A diagonal of 1 and 123457, so X2 = 1/123457, too long a fraction for a precision of 3. JSON
// still writes it in full, while CSV falls back to the decimal 8.1E-6 behind an approximation
// sign.
constexpr const char* kLongFraction = "2 1 0 0 123457 1 1";
// Each element fits in 80 bits, but the determinant, 1E6000, lies beyond their limit near
// 1.19E4932. The same system is thus solved exactly and overflows with --no-exact.
constexpr const char* kHuge = "2 1E3000 0 0 1E3000 1 1";

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveCommandTest,
    ::testing::Values(
        CommandCase{"TextByDefault",
                    kExample,
                    {},
                    0,
                    "Determinant:  5\nSolution:\nX1= 0.8\nX2= 1.4\nInverse matrix:\n 0.6  -0.2\n-0.2   0.4\n"
                    "Condition number:  3.20E+00\n",
                    ""},
        CommandCase{
            "CsvLeavesTheSignBlankOff",
            kExample,
            {"--output", "csv"},
            0,
            "kind,unique\nrank,2\ndeterminant,5\nsolution,0.8,1.4\ninverse,0.6,-0.2\ninverse,-0.2,0.4\n",
            ""},
        CommandCase{"CsvQuotesDecimalCommas",
                    kExample,
                    {"--output", "csv", "--form", "fixed", "--decimal-comma"},
                    0,
                    "kind,unique\nrank,2\ndeterminant,\"5,0000\"\nsolution,\"0,8000\",\"1,4000\"\ninverse,"
                    "\"0,6000\",\"-0,2000\"\n"
                    "inverse,\"-0,2000\",\"0,4000\"\n",
                    ""},
        CommandCase{
            "CsvQuotesThousands",
            "2 1 0 0 1 1234567 1",
            {"--output", "csv", "--form", "fixed", "--precision", "10", "--digits", "0"},
            0,
            "kind,unique\nrank,2\ndeterminant,1\nsolution,\"1,234,567\",1\ninverse,1,0\ninverse,0,1\n",
            ""},
        CommandCase{
            "JsonFractions",
            kExample,
            {"--output", "json", "--form", "fraction"},
            0,
            "{\"order\": 2, \"solved\": true, \"exact\": true, \"kind\": \"unique\", \"rank\": 2, "
            "\"determinant\": \"5\", \"solution\": "
            "[\"4/5\", \"7/5\"], \"inverse\": [[\"3/5\", \"-1/5\"], [\"-1/5\", \"2/5\"]], \"condition\": "
            "\"3.20E+00\"}\n",
            ""},
        CommandCase{"ExponentDigits",
                    kExample,
                    {"--output", "csv", "--form", "exponent", "--precision", "3", "--digits", "3"},
                    0,
                    "kind,unique\nrank,2\ndeterminant,5.00E+000\nsolution,8.00E-001,1.40E+000\ninverse,6.00E-"
                    "001,-2.00E-001\n"
                    "inverse,-2.00E-001,4.00E-001\n",
                    ""},
        CommandCase{"SingularAsTyped",
                    kTenths,
                    {"--output", "json"},
                    1,
                    "{\"order\": 2, \"solved\": false, \"exact\": true, \"kind\": \"none\", \"rank\": 1, "
                    "\"determinant\": \"0\", \"contradiction\": {\"combination\": [\"3\", \"-1\"], "
                    "\"reads\": \"2\"}}\n",
                    ""},
        CommandCase{"SingularAsTypedCsv",
                    kTenths,
                    {"--output", "csv"},
                    1,
                    "kind,none\nrank,1\ndeterminant,0\ncombination,3,-1\nreads,2\n",
                    ""},
        CommandCase{"SingularAsTypedText",
                    kTenths,
                    {},
                    1,
                    "No solution\nRank 1\n3 R1 - R2 gives 0 = 2\nDeterminant:  0\n",
                    ""},
        CommandCase{
            "RoundedSolvesTheRoundings",
            kTenths,
            {"--output", "csv", "--no-exact"},
            0,
            "results,rounded,switched "
            "off\nkind,unique\nrank,2\ndeterminant,-5.42101E-21\nsolution,-1.1068E20,3.68935E19\ninverse,-"
            "1.66021E20,5.53402E19\n"
            "inverse,5.53402E19,-1.84467E19\nwarning,Rounding in 80 bits may spoil digits of these results: "
            "only about 0 significant digits can be trusted\n",
            ""},
        CommandCase{"ExactPastTheOverflow",
                    kHuge,
                    {"--output", "csv"},
                    0,
                    "kind,unique\nrank,2\ndeterminant,1E6000\nsolution,1E-3000,1E-3000\ninverse,1E-3000,"
                    "0\ninverse,0,1E-3000\n",
                    ""},
        CommandCase{"RoundedWarnsInWords",
                    kTenths,
                    {"--no-exact", "--precision", "3"},
                    0,
                    "Rounded (80-bit): exact switched off\nDeterminant: -5.42E-21\nSolution:\nX1=-1.11E20\n"
                    "X2= 3.69E19\nInverse matrix:\n-1.66E20   5.53E19\n 5.53E19  -1.84E19\n"
                    "Condition number:  2.66E+20\nRounding in 80 bits may spoil digits of these results: "
                    "only about 0 significant digits can be trusted\n",
                    ""},
        CommandCase{"RoundedOverflow",
                    kHuge,
                    {"--output", "json", "--no-exact"},
                    1,
                    "{\"order\": 2, \"solved\": false, \"exact\": false, \"rounded\": \"switched off\", "
                    "\"overflow\": true}\n",
                    "kovrin: Floating point overflow"},
        // An overflow is no claim about the system's solutions.
        CommandCase{"RoundedOverflowText",
                    kHuge,
                    {"--no-exact"},
                    1,
                    "Floating point overflow\nRounded (80-bit): exact switched off\n",
                    "kovrin: Floating point overflow"},
        CommandCase{"RoundedOverflowCsv",
                    kHuge,
                    {"--output", "csv", "--no-exact"},
                    1,
                    "solution,overflow\nresults,rounded,switched off\n",
                    "kovrin: Floating point overflow"},
        CommandCase{
            "QtOptionsBeside",
            kExample,
            {"-platform", "offscreen", "--output", "csv"},
            0,
            "kind,unique\nrank,2\ndeterminant,5\nsolution,0.8,1.4\ninverse,0.6,-0.2\ninverse,-0.2,0.4\n",
            ""},
        CommandCase{"InfiniteJsonFractions",
                    kOneToNine,
                    {"--output", "json", "--form", "fraction"},
                    1,
                    "{\"order\": 3, \"solved\": false, \"exact\": true, \"kind\": \"infinite\", \"rank\": 2, "
                    "\"determinant\": \"0\", \"particular\": [\"-1/3\", \"2/3\", \"0\"], \"free\": [3], "
                    "\"basis\": [[\"1\", \"-2\", \"1\"]]}\n",
                    ""},
        CommandCase{"InfiniteCsv",
                    kOneToNine,
                    {"--output", "csv", "--form", "fraction"},
                    1,
                    "kind,infinite\nrank,2\ndeterminant,0\nfree,3\nparticular,-1/3,2/3,0\nbasis,1,-2,1\n",
                    ""},
        CommandCase{"InfiniteText",
                    kOneToNine,
                    {"--form", "fraction"},
                    1,
                    "Infinitely many solutions\nRank 2\nX3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3\n"
                    "Determinant:  0\n",
                    ""},
        CommandCase{"AllZeroEveryUnknownFree",
                    "2 0 0 0 0 0 0",
                    {"--output", "csv"},
                    1,
                    "kind,infinite\nrank,0\ndeterminant,0\nfree,1,2\nparticular,0,0\nbasis,1,0\nbasis,0,1\n",
                    ""},
        CommandCase{"AllZeroInWords",
                    "2 0 0 0 0 0 0",
                    {},
                    1,
                    "Infinitely many solutions\nRank 0\nX1, X2 are free\nDeterminant:  0\n",
                    ""},
        CommandCase{"NoneJson",
                    "3 1 2 3 4 5 6 7 8 9 1 2 4",
                    {"--output", "json"},
                    1,
                    "{\"order\": 3, \"solved\": false, \"exact\": true, \"kind\": \"none\", \"rank\": 2, "
                    "\"determinant\": \"0\", \"contradiction\": {\"combination\": [\"1\", \"-2\", \"1\"], "
                    "\"reads\": \"1\"}}\n",
                    ""},
        CommandCase{"NoneText",
                    "3 1 2 3 4 5 6 7 8 9 1 2 4",
                    {},
                    1,
                    "No solution\nRank 2\nR1 - 2 R2 + R3 gives 0 = 1\nDeterminant:  0\n",
                    ""},
        CommandCase{"JsonFractionsInFull",
                    kLongFraction,
                    {"--output", "json", "--form", "fraction", "--precision", "3"},
                    0,
                    "{\"order\": 2, \"solved\": true, \"exact\": true, \"kind\": \"unique\", \"rank\": 2, "
                    "\"determinant\": \"123457\", \"solution\": [\"1\", \"1/123457\"], \"inverse\": "
                    "[[\"1\", \"0\"], [\"0\", \"1/123457\"]], \"condition\": \"1.23E+05\"}\n",
                    ""},
        CommandCase{"CsvFractionsKeepTheirCap",
                    kLongFraction,
                    {"--output", "csv", "--form", "fraction", "--precision", "3"},
                    0,
                    "kind,unique\nrank,2\ndeterminant,\u2248 1.23E5\nsolution,1,\u2248 "
                    "8.1E-6\ninverse,1,0\ninverse,0,\u2248 8.1E-6\n",
                    ""},
        CommandCase{"RoundedCannotTellTheKind",
                    kOneToNine,
                    {"--no-exact"},
                    1,
                    "No unique solution\nRounded (80-bit): exact switched off\n",
                    ""},
        CommandCase{"RoundedCannotTellTheKindJson",
                    kOneToNine,
                    {"--output", "json", "--no-exact"},
                    1,
                    "{\"order\": 3, \"solved\": false, \"exact\": false, \"rounded\": \"switched off\"}\n",
                    ""},
        CommandCase{"NoFile", nullptr, {}, 2, "", "kovrin: File not found: /"},
        CommandCase{"BadOrder", "30 1 2", {}, 2, "", "kovrin: The file /"},
        CommandCase{"BadValue", "2 1 x 0 1 1 1", {}, 2, "", "kovrin: In the file /"},
        // A short file is solved as the window solves it, and told as the window tells it.
        CommandCase{
            "ShortFileIsTold",
            "2 1 0 0 1 1",
            {"--output", "csv"},
            0,
            "kind,unique\nrank,2\ndeterminant,1\nsolution,1,0\ninverse,1,0\ninverse,0,1\n",
            "kovrin: The file holds 5 of the 6 values of a system of 2 rows: the last value was missing"},
        CommandCase{"PrecisionOutOfRange",
                    kExample,
                    {"--precision", "0"},
                    2,
                    "",
                    "kovrin: the precision must be 2 to 18"},
        CommandCase{
            "DigitsOutOfRange", kExample, {"--digits", "9"}, 2, "", "kovrin: the digits must be 1 to 3"},
        CommandCase{"UnknownForm", kExample, {"--form", "roman"}, 2, "", "kovrin: unknown form"},
        CommandCase{"UnknownOutput", kExample, {"--output", "xml"}, 2, "", "kovrin: unknown output"},
        CommandCase{"PrecisionNoNumber", kExample, {"--precision", "six"}, 2, "", "kovrin: the precision"},
        CommandCase{"UnknownOption", kExample, {"--fast"}, 2, "", "kovrin: Unknown option"},
        CommandCase{"SecondFile", kExample, {"other.dat"}, 2, "", "kovrin: unexpected argument"}),
    [](const ::testing::TestParamInfo<CommandCase>& param) { return std::string(param.param.name); });

// No a.dat is created here, so the mode has to follow from the arguments alone.
TEST(SolveCommand, AskedForOnlyWithSolve) {
    // The word fraction belongs to --form and must not be taken for a file, and --solve counts
    // even when it is not the first option.
    EXPECT_EQ(CommandLine({"kovrin", "--form", "fraction", "--solve", "a.dat"}).Asked(), CommandAsked::Solve);
    // -platform and its value are Qt's own options; standing after the file, they must not change
    // the mode.
    EXPECT_EQ(CommandLine({"kovrin", "--solve", "a.dat", "-platform", "offscreen"}).Asked(),
              CommandAsked::Solve);
    EXPECT_EQ(CommandLine({"kovrin", "--steps", "a.dat", "-style", "Fusion"}).Asked(), CommandAsked::Steps);
    EXPECT_EQ(CommandLine({"kovrin", "a.dat"}).Asked(), CommandAsked::Window);
    // A form without --solve or --steps does not open the window, although the line names no file
    // either.
    EXPECT_EQ(CommandLine({"kovrin", "--form", "fraction"}).Asked(), CommandAsked::Terminal);
    // --solve and --steps exclude each other: together they give neither of their modes.
    EXPECT_EQ(CommandLine({"kovrin", "--solve", "a.dat", "--steps", "a.dat"}).Asked(),
              CommandAsked::Terminal);
}

} // namespace
} // namespace kovrin
