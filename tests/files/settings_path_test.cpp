/*
 * Pins where the settings file is looked for. SettingsFileBeside is checked on paths alone, with
 * the expected result beside each program path. ChooseSettingsFile depends on what exists and what
 * may be written, so its test builds a small tree for each case, sets the folder's permissions
 * last and makes the choice through RunInChild without privileges. The expected answer is either
 * the file beside the program or the per-user file.
 */
#include "files/settings_path.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovrin {
namespace {

using test::TestFolder;
using test::WriteBytes;

struct BesideCase {
    const char* name;
    const char* program;
    const char* settings;
};

void PrintTo(const BesideCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsBesideTest : public testing::TestWithParam<BesideCase> {};

// No row creates its path on disk; the result must follow from the text of the path.
TEST_P(SettingsBesideTest, ReplacesTheExtensionOfTheFileName) {
    EXPECT_EQ(SettingsFileBeside(GetParam().program), std::filesystem::path(GetParam().settings));
}

// The part from the last dot of the file name on is replaced, and dots in folder names do not
// count. For "/home/a/.kovrin" this gives "/home/a/.ini", whereas replace_extension of
// std::filesystem would take the name as having no extension and give ".kovrin.ini".
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBesideTest,
    testing::Values(BesideCase{"NoExtension", "/opt/kovrin/kovrin", "/opt/kovrin/kovrin.ini"},
                    BesideCase{"Extension", "/opt/kovrin/kovrin.exe", "/opt/kovrin/kovrin.ini"},
                    BesideCase{"LastDotCounts", "/opt/kovrin.tar.gz", "/opt/kovrin.tar.ini"},
                    BesideCase{"DotInFolderOnly", "/home/a.b/bin/kovrin", "/home/a.b/bin/kovrin.ini"},
                    BesideCase{"LeadingDot", "/home/a/.kovrin", "/home/a/.ini"},
                    BesideCase{"TrailingDot", "/bin/kovrin.", "/bin/kovrin.ini"},
                    BesideCase{"Relative", "kovrin", "kovrin.ini"},
                    BesideCase{"InstalledName", "/usr/bin/kovrin", "/usr/bin/kovrin.ini"},
                    BesideCase{"VersionedFolder", "/opt/kovrin-1.0/kovrin", "/opt/kovrin-1.0/kovrin.ini"},
                    BesideCase{"DottedFolderAndName", "/opt/kovrin.d/kovrin.tar.gz",
                               "/opt/kovrin.d/kovrin.tar.ini"},
                    BesideCase{"BlanksKept", "/opt/my tools/kovrin app.bin", "/opt/my tools/kovrin app.ini"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Which file is chosen, seen by "nobody", so that a folder without write
// permission stops the choice even when the tests run as root.
struct ChoiceCase {
    const char* name;
    bool folderWritable;
    bool fileExists;
    bool installed; // the tree holds the installed description
    bool beside; // expected: the file beside the program, else the per-user one
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SettingsChoiceTest, BesideTheProgramWhenItExistsOrCanBeMade) {
    TestFolder folder;
    const auto program = folder / "bin" / "kovrin";
    std::filesystem::create_directory(program.parent_path());
    WriteBytes(program, "");
    // Has to be written before the folder loses its write permission below.
    if (GetParam().fileExists)
        WriteBytes(folder / "bin" / "kovrin.ini", "");
    // A relative path. The test places it under the folder that holds "bin", which is the folder
    // above the program's own.
    const std::filesystem::path marker = "share/metainfo/kovrin.metainfo.xml";
    if (GetParam().installed) {
        std::filesystem::create_directories(folder / "share" / "metainfo");
        WriteBytes(folder / marker.string(), "");
    }
    // Neither this file nor its folders are created here, which the last check relies on.
    const auto perUser = folder / "home" / ".config" / "kovrin" / "kovrin.ini";
    // Mode 0555 takes away writing but keeps reading and searching, so a settings file that is
    // already in the folder can still be found.
    if (GetParam().folderWritable)
        test::GiveToNobody(program.parent_path());
    else
        std::filesystem::permissions(program.parent_path(), std::filesystem::perms(0555));
    const auto expected = GetParam().beside ? folder / "bin" / "kovrin.ini" : perUser;

    // A wrong choice is turned into an exception, so that the outcome carries the chosen path back
    // into the failure message.
    const auto outcome = test::RunInChild(
        [&] {
            const auto chosen = ChooseSettingsFile(program, perUser, marker);
            if (chosen != expected)
                throw std::runtime_error("chose " + chosen.string());
        },
        {.unprivileged = true});

    ASSERT_FALSE(outcome.abnormal);
    EXPECT_FALSE(outcome.threw) << outcome.what;
    // Choosing must leave the disk alone; the folders of a per-user file are made when the
    // settings are written.
    EXPECT_FALSE(std::filesystem::exists(perUser.parent_path())) << "the choice made a folder";
}

// The flags are writable folder, existing file, installed, and expected beside. The installed
// description outweighs the other two: with it the per-user file is chosen even if a file lies in
// a writable folder. Without it an existing file is enough, and failing that a writable folder.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsChoiceTest,
                         testing::Values(ChoiceCase{"PortableCopy", true, false, false, true},
                                         ChoiceCase{"PortableCopyWithFile", true, true, false, true},
                                         ChoiceCase{"UnwritableFolder", false, false, false, false},
                                         ChoiceCase{"ReadOnlyFolderWithFile", false, true, false, true},
                                         // run by an administrator, who may write the program's folder
                                         ChoiceCase{"InstalledCopyInWritableFolder", true, false, true, false},
                                         // a file an earlier copy left there is not taken up again
                                         ChoiceCase{"InstalledCopyWithFileBeside", true, true, true, false},
                                         ChoiceCase{"InstalledCopy", false, false, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The folder "gone" is never made, so the result does not depend on permissions and needs no
// unprivileged child.
TEST(SettingsChoiceTest, AMissingProgramFolderGivesThePerUserFile) {
    TestFolder folder;
    const auto perUser = folder / "kovrin.ini";
    EXPECT_EQ(ChooseSettingsFile(folder / "gone" / "kovrin", perUser, "share/marker"), perUser);
}

} // namespace
} // namespace kovrin
