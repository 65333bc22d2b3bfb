// Every way a save can fail must leave the earlier file byte for byte as it
// was and no temporary file behind. Both savers share the replacing, so each
// fault is staged for the equation data file and for a settings write.

#include "files/equation_file.h"
#include "files/file_error.h"
#include "files/ini_file.h"
#include "files/settings.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {
namespace {

using test::Names;
using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

const std::string Earlier = "[Earlier]\r\nkept=yes\r\n";

EquationState SampleSystem() {
    EquationState state;
    state.FRowCount = 3;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            state.A(i, j) = i * 10 + j + 0.125L;
    return state;
}

struct Saver {
    const char* name;
    std::function<void(const std::filesystem::path&, const WriteCall&)> save;
    // The user's text of a failure whose system text is given.
    std::function<std::string(const std::filesystem::path&, const std::string&)> errorText;
    // Makes a missing folder of the target instead of failing on it.
    bool makesFolders = false;
};

const Saver EquationSaver{
    "EquationFile",
    [](const std::filesystem::path& path, const WriteCall& write) {
        SaveEquationFile(path, SampleSystem(), write);
    },
    [](const std::filesystem::path&, const std::string& systemText) { return systemText; }};

const Saver SettingsSaver{"SettingsFile",
                          [](const std::filesystem::path& path, const WriteCall& write) {
                              TIniFile file(path, write);
                              file.WriteString("Font", "Name", std::string(300, 'F'));
                          },
                          [](const std::filesystem::path& path, const std::string&) {
                              return "Unable to write to " + path.string();
                          }};

// Every key at once, with a value long enough to need several writes.
const Saver AllSettingsSaver{"AllSettings",
                             [](const std::filesystem::path& path, const WriteCall& write) {
                                 Settings settings;
                                 settings.FontName = std::string(300, 'F');
                                 TIniFile file(path, write);
                                 WriteSettings(file, settings);
                             },
                             SettingsSaver.errorText, true};

void PrintTo(const Saver& saver, std::ostream* out) {
    *out << saver.name;
}

struct FaultCase {
    const char* name;
    const char* systemText;
    // Makes the folder and the earlier file; returns the path to save to.
    std::function<std::filesystem::path(const TestFolder&)> prepare;
    test::ChildOptions child;
};

struct SaveFaultParam {
    Saver saver;
    FaultCase fault;
};

void PrintTo(const SaveFaultParam& p, std::ostream* out) {
    *out << p.saver.name << "/" << p.fault.name;
}

std::filesystem::path EarlierFileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    const auto path = folder / "target";
    WriteBytes(path, Earlier);
    return path;
}

const FaultCase Faults[] = {
    // The new content is longer than the limit, the earlier file shorter.
    {"DiskFull",
     "I/O error 27",
     [](const TestFolder& f) { return EarlierFileIn(f / "full"); },
     {.fileSizeLimit = 100}},
    {"MissingFolder", "File not found", [](const TestFolder& f) { return f / "missing" / "target"; }, {}},
    {"ReadOnlyFolder",
     "File access denied",
     [](const TestFolder& f) {
         const auto path = EarlierFileIn(f / "locked");
         test::GiveToNobody(path.parent_path());
         test::GiveToNobody(path);
         std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0555));
         return path;
     },
     {.unprivileged = true}},
    // The folder would let a new file replace it; the file itself says no.
    {"ReadOnlyFile",
     "File access denied",
     [](const TestFolder& f) {
         const auto path = EarlierFileIn(f / "open");
         test::GiveToNobody(path.parent_path());
         test::GiveToNobody(path);
         std::filesystem::permissions(path, std::filesystem::perms(0444));
         return path;
     },
     {.unprivileged = true}},
    {"TargetIsFolder",
     "File access denied",
     [](const TestFolder& f) {
         const auto path = f / "dir" / "target";
         std::filesystem::create_directories(path);
         WriteBytes(path / "inside", Earlier);
         return path;
     },
     {}},
};

std::vector<SaveFaultParam> AllFaults() {
    std::vector<SaveFaultParam> params;
    for (const Saver& saver : {EquationSaver, SettingsSaver, AllSettingsSaver})
        for (const FaultCase& fault : Faults)
            if (!(saver.makesFolders && std::string_view(fault.name) == "MissingFolder"))
                params.push_back({saver, fault});
    return params;
}

// Every file and folder below the test folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        entries[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("<folder>");
    }
    return entries;
}

class SaveFaultTest : public testing::TestWithParam<SaveFaultParam> {};

TEST_P(SaveFaultTest, LeavesTheEarlierFileAndNoStrayFile) {
    TestFolder folder;
    const auto& [saver, fault] = GetParam();
    const std::filesystem::path target = fault.prepare(folder);
    const auto before = Snapshot(folder.Path());

    const auto outcome = test::RunInChild([&] { saver.save(target, SystemWrite); }, fault.child);

    ASSERT_FALSE(outcome.abnormal);
    EXPECT_TRUE(outcome.threw);
    EXPECT_EQ(outcome.what, saver.errorText(target, fault.systemText));
    EXPECT_EQ(Snapshot(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFaultTest, testing::ValuesIn(AllFaults()), [](const auto& testCase) {
    return std::string(testCase.param.saver.name) + "_" + testCase.param.fault.name;
});

// Writes through the real call in pieces of at most `chunk` bytes and fails,
// as a full disk does, once `budget` bytes have gone.
struct LimitedWriter {
    std::size_t budget;
    std::size_t chunk;
    ssize_t operator()(int fd, const void* data, std::size_t size) {
        if (budget == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t written = ::write(fd, data, std::min({size, budget, chunk}));
        if (written > 0)
            budget -= static_cast<std::size_t>(written);
        return written;
    }
};

class SaveInterruptedTest : public testing::TestWithParam<Saver> {};

TEST_P(SaveInterruptedTest, AWriteFailingAfterAnyNumberOfBytesLosesNothing) {
    // The full length of the new file, written in small pieces.
    std::size_t length = 0;
    {
        TestFolder folder;
        const auto path = folder / "probe";
        GetParam().save(path, LimitedWriter{SIZE_MAX, 7});
        length = ReadBytes(path).size();
        ASSERT_GT(length, 0u);
    }
    TestFolder folder;
    const auto path = folder / "target";
    WriteBytes(path, Earlier);
    for (std::size_t budget = 0; budget < length; ++budget) {
        try {
            GetParam().save(path, LimitedWriter{budget, 7});
            ADD_FAILURE() << "saved with " << budget << " bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), GetParam().errorText(path, "I/O error 28")) << budget;
        }
        ASSERT_EQ(ReadBytes(path), Earlier) << budget;
        ASSERT_EQ(Names(folder.Path()), std::set<std::string>{"target"}) << budget;
    }
}

TEST_P(SaveInterruptedTest, ShortWritesAreContinued) {
    TestFolder folder;
    const auto whole = folder / "whole";
    const auto pieces = folder / "pieces";
    GetParam().save(whole, SystemWrite);
    GetParam().save(pieces, LimitedWriter{SIZE_MAX, 1});
    EXPECT_EQ(ReadBytes(pieces), ReadBytes(whole));
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"pieces", "whole"}));
}

INSTANTIATE_TEST_SUITE_P(Savers, SaveInterruptedTest,
                         testing::Values(EquationSaver, SettingsSaver, AllSettingsSaver),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SaveNewFileTest, GetsTheUsualPermissions) {
    TestFolder folder;
    const auto path = folder / "new.dat";
    const mode_t mask = ::umask(022);
    SaveEquationFile(path, SampleSystem());
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

} // namespace
} // namespace kovrin
