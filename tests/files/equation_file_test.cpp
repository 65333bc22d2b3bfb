/*
 * Checks writing an equation system to text and reading it back, in memory and through real files.
 * Systems are set up in file order, and most reads start from a state filled with marker values,
 * so that a cell changed by mistake shows. ExpectOutcome runs a read and compares the whole state
 * with one of three endings: loaded, refused for its order, or invalid input. Further tests cover
 * saving over existing files and links, reading from a ByteSource, and the texts of failed opens,
 * which are provoked in a child.
 */
#include "files/equation_file.h"
#include "files/file_error.h"
#include "test_folder.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace kovrin {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

// The sign is compared too because 0 == -0 holds, and a lost minus sign on zero must count as a
// difference.
bool SameValue(Extended a, Extended b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

const std::string Example(test::WorkedExample);

// The values of a system in file order: coefficients row by row, then constants.
std::vector<Extended> FileOrder(const EquationState& state) {
    // Order 2 gives A(1,1), A(1,2), A(2,1), A(2,2) and then the constants A(1,3), A(2,3). Indices
    // start at 1, and the constants sit in column n + 1.
    std::vector<Extended> values;
    const int n = state.FRowCount;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            values.push_back(state.A(i, j));
    for (int i = 1; i <= n; ++i)
        values.push_back(state.A(i, n + 1));
    return values;
}

// The inverse of FileOrder. The list must hold at least order * (order + 1) values; at() throws if
// it is shorter. Cells outside that block keep what they had.
void SetFileOrder(EquationState& state, int order, const std::vector<Extended>& values) {
    state.FRowCount = order;
    std::size_t next = 0;
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j)
            state.A(i, j) = values.at(next++);
    for (int i = 1; i <= order; ++i)
        state.A(i, order + 1) = values.at(next++);
}

// The system 2x - y = 3 and 0.5x + 4y = -0.25, the same one that the text in Example describes.
std::unique_ptr<EquationState> ExampleState() {
    auto state = std::make_unique<EquationState>();
    SetFileOrder(*state, 2, {2, -1, 0.5L, 4, 3, -0.25L});
    return state;
}

TEST(EquationFileTextTest, WritesTheExampleByteForByte) {
    const std::string text = EquationFileText(*ExampleState());
    // The order line "2\r\n" takes 3 bytes and each of the six values a line of 25 bytes: 3 + 6 *
    // 25 = 153.
    EXPECT_EQ(text.size(), 153u);
    EXPECT_EQ(text, Example);
}

TEST(EquationFileTextTest, WritesOnlyTheCellsOfTheCurrentOrder) {
    auto state = ExampleState();
    // These cells lie just outside or far from the block of 2 rows and 3 columns that order 2
    // uses, so none of them may reach the text.
    state->A(3, 3) = 99;
    state->A(1, 4) = 98;
    state->A(2, 26) = 97;
    EXPECT_EQ(EquationFileText(*state), Example);
}

TEST(EquationFileTextTest, LargestOrderHasAllLines) {
    EquationState state;
    state.FRowCount = 25;
    state.A(25, 26) = -7;
    const std::string text = EquationFileText(state);
    // Four bytes for "25\r\n", then 25 * 26 values of 25 bytes each. A line is as long for a zero
    // as for the -7 in the last cell, so the minus sign does not widen it.
    EXPECT_EQ(text.size(), 4u + 25u * 26u * 25u);
    EXPECT_EQ(text.substr(text.size() - 25), "-7.00000000000000E+0000\r\n");
}

TEST(EquationFileTextTest, RefusesAnOrderOutsideTheModel) {
    EquationState state;
    // Accepted orders run from 2 to 25; 1 and 26 are the nearest values outside.
    for (int order : {0, 1, 26, -3}) {
        state.FRowCount = order;
        EXPECT_THROW(EquationFileText(state), std::invalid_argument) << order;
    }
}

// What a read is expected to end in.
struct Loads {
    int order;
    // May be shorter than order * (order + 1), for input that stops early; the missing values are
    // expected to be zero.
    std::vector<Extended> values; // in file order
};
// The read returns BadOrder and leaves the state as it was.
struct Refused {};
// The read throws NumericInputError, also leaving the state as it was, even if valid values came
// before the bad one.
struct Invalid {};
using Outcome = std::variant<Loads, Refused, Invalid>;

struct ReadCase {
    const char* name;
    std::string bytes;
    Outcome expected;
};

// GoogleTest finds this through the argument's namespace and prints the name in messages instead
// of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

const Loads ExampleLoads{2, {2, -1, 0.5L, 4, 3, -0.25L}};

// A state whose every field differs from what a read could give, so that any
// cell written, or not written, shows.
std::unique_ptr<EquationState> Sentinel() {
    // Each cell gets a number made from its own position, for example 2003 in A(2,3) and -2003 in
    // W(2,3), so values put in the wrong place show as well.
    auto state = std::make_unique<EquationState>();
    state->FRowCount = 5;
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j)
            state->A(i, j) = 1000 * i + j;
        for (int j = 1; j <= WorkColumns; ++j)
            state->W(i, j) = -1000 * i - j;
    }
    state->FDeterminant = 42;
    state->FSolved = true;
    return state;
}

// The ASSERT lines leave this function at the first differing cell, so one wrong block does not
// flood the output with a message for each cell.
void ExpectSameState(const EquationState& actual, const EquationState& expected) {
    EXPECT_EQ(actual.FRowCount, expected.FRowCount);
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j)
            ASSERT_TRUE(SameValue(actual.A(i, j), expected.A(i, j))) << "A(" << i << "," << j << ")";
        for (int j = 1; j <= WorkColumns; ++j)
            ASSERT_TRUE(SameValue(actual.W(i, j), expected.W(i, j))) << "W(" << i << "," << j << ")";
    }
    EXPECT_TRUE(SameValue(actual.FDeterminant, expected.FDeterminant));
    EXPECT_EQ(actual.FSolved, expected.FSolved);
}

// Runs the read on one marker state and compares it with a second, untouched one. For Invalid and
// Refused the two must be equal, so a reader may not store the order or a value before it knows
// that the input is good.
void ExpectOutcome(const Outcome& expected, const std::function<LoadResult(EquationState&)>& read) {
    auto state = Sentinel();
    const auto before = Sentinel();
    if (std::holds_alternative<Invalid>(expected)) {
        try {
            read(*state);
            ADD_FAILURE() << "read without error";
        } catch (const NumericInputError& error) {
            EXPECT_STREQ(error.what(), "Invalid numeric input");
        }
        ExpectSameState(*state, *before);
        return;
    }
    const LoadResult result = read(*state);
    if (std::holds_alternative<Refused>(expected)) {
        EXPECT_EQ(result, LoadResult::BadOrder);
        ExpectSameState(*state, *before);
        return;
    }
    ASSERT_EQ(result, LoadResult::Loaded);
    const Loads& loads = std::get<Loads>(expected);
    // Only the N x (N+1) block and the order change.
    auto wanted = Sentinel();
    std::vector<Extended> values = loads.values;
    // Fills up with zeros what the input did not give: order 3 without values expects 12 zeros.
    // The markers in W, FDeterminant and FSolved stay in the wanted state, so a load must not
    // touch these either.
    values.resize(static_cast<std::size_t>(loads.order * (loads.order + 1)), 0);
    SetFileOrder(*wanted, loads.order, values);
    ExpectSameState(*state, *wanted);
}

class EquationReadTest : public testing::TestWithParam<ReadCase> {};

// The order has stricter rules than the values. It must be a whole number that fits 32 bits,
// otherwise the input is invalid ("3.0", 2147483650); a whole number outside 2 to 25 is only
// refused, and that includes $FFFFFFFF, which reads as -1.
TEST_P(EquationReadTest, FollowsTheTokenRules) {
    ExpectOutcome(GetParam().expected,
                  [](EquationState& state) { return ReadEquationData(GetParam().bytes, state); });
}

// $A is hexadecimal for 10, and order 10 needs 10 * 11 = 110 values.
std::string HexOrderTen() {
    std::string text = "$A";
    for (int k = 1; k <= 110; ++k)
        text += " " + std::to_string(k);
    return text;
}

std::vector<Extended> OneTo(int count) {
    std::vector<Extended> values;
    for (int k = 1; k <= count; ++k)
        values.push_back(k);
    return values;
}

using namespace std::string_literals;

// Literals are split behind \x1a because a hex escape would swallow a following hex digit, and the
// s suffix keeps the text behind \0. In the cut cases, 31 zeros and the 2 fill the 32 characters
// of the order, leaving 5 as a value; 65535 zeros and the 1 fill 65536, leaving 7. In
// ValueCutInsideExponent the cut leaves "1e", an exponent without digits, which is invalid. In
// LongDecimalReadWhole, 1E64 + 7 rounds to 1E64, whereas a cut would have produced an additional
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationReadTest,
    testing::Values(
        ReadCase{"Example", Example, ExampleLoads},
        ReadCase{"OneLineBlanksAndTabs", "2 2\t-1 .5 4e0 3 -.25", ExampleLoads},
        ReadCase{"LowerExponentPlusAndPoints", "+2\n+2 -1E0 5e-1 4. 3 -2.5e-1\n", ExampleLoads},
        // Every byte up to 32 but Ctrl-Z separates.
        ReadCase{"ControlBytesSeparate",
                 "\0\x01"s
                 "2\x1f"
                 "2\x7-1\x0b.5\x0c"
                 "4\x19"
                 "3 -.25",
                 ExampleLoads},
        ReadCase{"OnlyOrder", "3", Loads{3, {}}}, ReadCase{"StopsEarly", "2\r\n1\r\n2\r\n", Loads{2, {1, 2}}},
        ReadCase{"TextBehindLastConstantIgnored", Example + "garbage 1,5 $", ExampleLoads},
        ReadCase{"CtrlZBehindLastConstant",
                 Example + "\x1a"
                           "1,5",
                 ExampleLoads},
        ReadCase{"CtrlZEndsTheData", "2 1 2\x1a 3 4 5 6", Loads{2, {1, 2}}},
        ReadCase{"CtrlZEndsAToken",
                 "2 1 23\x1a"
                 "4 5",
                 Loads{2, {1, 23}}},
        ReadCase{"CtrlZHidesInvalidToken",
                 "2 1\x1a"
                 "x",
                 Loads{2, {1}}},
        ReadCase{"HexOrder", HexOrderTen(), Loads{10, OneTo(110)}},
        ReadCase{"LargestOrder", "25", Loads{25, {}}}, ReadCase{"EmptyFile", "", Refused{}},
        ReadCase{"OnlySeparators", " \t\r\n\x01\x1f", Refused{}},
        ReadCase{"CtrlZFirst",
                 "\x1a"
                 "2 1 2",
                 Refused{}},
        ReadCase{"OrderOne", "1 5 6", Refused{}}, ReadCase{"OrderTwentySix", "26", Refused{}},
        ReadCase{"NegativeOrder", "-3", Refused{}}, ReadCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", Refused{}},
        ReadCase{"OrderWithPoint", "3.0", Invalid{}}, ReadCase{"OrderBeyondInt32", "2147483650", Invalid{}},
        ReadCase{"OrderWord", "two 1 2", Invalid{}},
        // N is cut after 32 characters; the rest is the first value.
        ReadCase{"OrderCutAfter32", std::string(31, '0') + "25 6", Loads{2, {5, 6}}},
        // A value is cut after 65536 characters; the rest is the next value.
        ReadCase{"ValueCutAfter65536", "2 " + std::string(65535, '0') + "17 8", Loads{2, {1, 7, 8}}},
        ReadCase{"ValueCutInsideExponent", "2 " + std::string(65534, '0') + "1e5", Invalid{}},
        // A decimal with all its digits is one value, however long.
        ReadCase{"LongDecimalReadWhole", "2 1" + std::string(63, '0') + "7 8", Loads{2, {1E64L, 8}}},
        ReadCase{"PointAndExponentReadZero", "2 . E5 -. +e-3 1 2", Loads{2, {0, 0, -0.0L, 0, 1, 2}}},
        ReadCase{"NegativeZeroKept", "2 -0 -0.0E+0000", Loads{2, {-0.0L, -0.0L}}},
        ReadCase{"CommaIsInvalid", "2 1 1,5 3 4 5 6", Invalid{}},
        ReadCase{"LoneSignIsInvalid", "2 1 - 3", Invalid{}},
        ReadCase{"InvalidLastConstant", "2 1 2 3 4 5 x", Invalid{}},
        ReadCase{"HighBytesBelongToTheToken", "2 1\xa0", Invalid{}},
        ReadCase{"ValueTooLarge", "2 1 1E4933", Invalid{}},
        ReadCase{"ValueTooSmallIsZero", "2 1E-5000 -1E-5000", Loads{2, {0, -0.0L}}},
        ReadCase{"DenormalKept", "2 3.64519953188247E-4951",
                 Loads{2, {std::numeric_limits<Extended>::denorm_min()}}},
        ReadCase{"LargestKept", "2 -1.18973149535723176502E+4932",
                 Loads{2, {-std::numeric_limits<Extended>::max()}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// GoogleTest builds a new fixture object for each test, so each one works in its own TestFolder.
class EquationFileTest : public testing::Test {
protected:
    TestFolder folder;
};

TEST_F(EquationFileTest, SavedExampleIsTheExampleAndOpensAsTheSameSystem) {
    const auto path = folder / "example.dat";
    SaveEquationFile(path, *ExampleState());
    EXPECT_EQ(ReadBytes(path), Example);
    // The saved file must be the sole entry: a temporary or backup file left behind by the save
    // would show here.
    EXPECT_EQ(test::Names(folder.Path()), std::set<std::string>{"example.dat"});
    ExpectOutcome(ExampleLoads, [&](EquationState& state) { return LoadEquationFile(path, state); });
}

TEST_F(EquationFileTest, ValuesComeBackBitForBit) {
    EquationState state;
    // Six values, as order 2 needs. The thirds do not survive being written with 15 digits, so the
    // file must carry more for them; 1E-4940 is a denormal, and -0 checks the sign.
    const std::vector<Extended> values{1.0L / 3.0L, 2.0L / 3.0L, -0.0L, 1234.5L, 1E-4940L, 0.1L};
    SetFileOrder(state, 2, values);
    const auto path = folder / "third.dat";
    SaveEquationFile(path, state);
    EquationState loaded;
    ASSERT_EQ(LoadEquationFile(path, loaded), LoadResult::Loaded);
    const std::vector<Extended> actual = FileOrder(loaded);
    for (std::size_t k = 0; k < values.size(); ++k)
        EXPECT_TRUE(SameValue(actual[k], values[k])) << k;
    // Saved again, the file does not change.
    const std::string first = ReadBytes(path);
    SaveEquationFile(path, loaded);
    EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(EquationFileTest, ReplacesALongerFileWholly) {
    const auto path = folder / "old.dat";
    // Much longer than the 153 bytes written next, so leftover old bytes would be seen.
    WriteBytes(path, std::string(5000, 'x'));
    SaveEquationFile(path, *ExampleState());
    EXPECT_EQ(ReadBytes(path), Example);
}

TEST_F(EquationFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    const auto path = folder / "shared.dat";
    WriteBytes(path, "old");
    // chmod sets the mode exactly, whatever the umask did when the file was made.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    SaveEquationFile(path, *ExampleState());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(EquationFileTest, SavingThroughALinkReplacesTheFileItPointsTo) {
    const auto real = folder / "real.dat";
    const auto link = folder / "link.dat";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(real, link);
    SaveEquationFile(link, *ExampleState());
    // A save that replaced the path itself would turn the link into a plain file and leave the old
    // text in real.dat.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), Example);
    EXPECT_EQ(test::Names(folder.Path()), (std::set<std::string>{"link.dat", "real.dat"}));
}

// Gives its bytes once and fails if asked for more, as a pipe or device whose
// writer never stops would leave a reader waiting.
class OnceSource final : public ByteSource {
public:
    explicit OnceSource(std::string bytes) : bytes_(std::move(bytes)) {}
    // The source never reports an end, so the reader has to stop by its own count of values.
    bool Ends() const override { return false; }
    std::size_t Read(char* buffer, std::size_t capacity) override {
        if (given_)
            throw std::logic_error("read behind the last constant");
        given_ = true;
        // Bytes beyond the capacity of this single read are lost, so the text must fit the
        // reader's buffer.
        const std::size_t count = std::min(capacity, bytes_.size());
        std::copy_n(bytes_.data(), count, buffer);
        return count;
    }

private:
    std::string bytes_;
    bool given_ = false;
};

TEST(EquationReadSourceTest, ReadingStopsBehindTheLastConstant) {
    // Order 2 and its six values. The blank at the end closes the last token; without it the
    // reader could not know that 6 is complete and would have to ask again.
    OnceSource source("2 1 2 3 4 5 6 ");
    EquationState state;
    ValueCount count;
    EXPECT_EQ(ReadEquationData(source, state, &count), LoadResult::Loaded);
    EXPECT_EQ(state.A(2, 3), 6);
    EXPECT_TRUE(count.Whole());
}

TEST(EquationReadSourceTest, ReadErrorsPassThroughAndChangeNothing) {
    // Fails on the first read. EIO is 5 on Linux, which gives the number in the expected text, and
    // the error must reach the caller as a FileError rather than as invalid input.
    class FailingSource final : public ByteSource {
    public:
        std::size_t Read(char*, std::size_t) override { throw FileErrorFromErrno(EIO); }
    } source;
    auto state = Sentinel();
    try {
        ReadEquationData(source, *state);
        ADD_FAILURE() << "read without error";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "I/O error 5");
    }
    ExpectSameState(*state, *Sentinel());
}

struct OpenErrorCase {
    const char* name;
    const char* expected;
    // Sets up the file or folder the case needs inside the given folder and returns the path to
    // open.
    std::function<std::filesystem::path(const TestFolder&)> prepare;
    test::ChildOptions child;
};

void PrintTo(const OpenErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class EquationOpenErrorTest : public testing::TestWithParam<OpenErrorCase> {};

// The path is prepared here, while the failing load runs in a child, where the case's options can
// take away privileges or limit open files without affecting other tests.
TEST_P(EquationOpenErrorTest, ReportsTheUsersTextAndChangesNothing) {
    TestFolder folder;
    const std::filesystem::path path = GetParam().prepare(folder);
    test::ChildOptions options = GetParam().child;
    // Goes once through a failing load and its error text with an absent file. The error is
    // swallowed because its result does not matter.
    options.warmUp = [&] {
        auto state = Sentinel();
        try {
            LoadEquationFile(folder / "absent.dat", *state);
        } catch (const std::exception& error) {
            (void)error.what();
        }
    };
    const auto outcome = test::RunInChild(
        [&] {
            auto state = Sentinel();
            try {
                LoadEquationFile(path, *state);
            } catch (const FileError&) {
                // A changed state is turned into an exception with a different text, so that the
                // comparison of outcome.what fails. Otherwise the original FileError is thrown on
                // and its text is compared.
                ExpectSameState(*state, *Sentinel());
                if (testing::Test::HasFailure())
                    throw std::logic_error("the state changed");
                throw;
            }
        },
        options);
    // Checked first, since the error text means something only if the child ended normally. A load
    // that succeeds throws nothing and fails on the next line.
    ASSERT_FALSE(outcome.abnormal);
    ASSERT_TRUE(outcome.threw);
    EXPECT_EQ(outcome.what, GetParam().expected);
}

// A missing file and a missing folder share one text, as do a folder and an unreadable file. The
// name of 300 characters exceeds the 255 bytes that common Linux file systems allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationOpenErrorTest,
    testing::Values(
        OpenErrorCase{"Missing", "File not found", [](const TestFolder& f) { return f / "missing.dat"; }, {}},
        OpenErrorCase{"MissingFolder",
                      "File not found",
                      [](const TestFolder& f) { return f / "missing" / "x.dat"; },
                      {}},
        OpenErrorCase{"Folder", "File access denied", [](const TestFolder& f) { return f.Path(); }, {}},
        OpenErrorCase{"Unreadable",
                      "File access denied",
                      [](const TestFolder& f) {
                          const auto path = f / "secret.dat";
                          WriteBytes(path, "2 1 2 3 4 5 6");
                          // Leaves write permission for the owner and nothing else. The load must
                          // run unprivileged, because root may read the file regardless of these
                          // bits.
                          std::filesystem::permissions(path, std::filesystem::perms::owner_write);
                          return path;
                      },
                      {.unprivileged = true}},
        OpenErrorCase{"NameTooLong",
                      "Invalid filename",
                      [](const TestFolder& f) { return f / std::string(300, 'n'); },
                      {}},
        OpenErrorCase{
            "EmptyName", "Invalid filename", [](const TestFolder&) { return std::filesystem::path(); }, {}},
        // Only the descriptors 0 to 2 may be open: the file's would be the fourth.
        OpenErrorCase{"TooManyOpenFiles",
                      "Too many open files",
                      [](const TestFolder& f) {
                          // The file exists and can be read, so the descriptor limit is what makes
                          // the open fail.
                          const auto path = f / "x.dat";
                          WriteBytes(path, "2");
                          return path;
                      },
                      {.openFileLimit = 3}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace kovrin
