// The recent-files list without a window: its order, its cap, what counts as
// the same file, and its section of the settings file.

#include "session/recent_files.h"

#include "files/recent_files_section.h"
#include "files/settings.h"
#include "session/settings_store.h"
#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kovrin {
namespace {

using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

// GoogleTest makes a new fixture for each test, so every test starts with its own folder object
// and an empty list.
class RecentFilesTest : public testing::Test {
protected:
    // The path of a data file that exists in the test's folder.
    QString File(const std::string& name) {
        const std::filesystem::path path = folder / name;
        // canonical throws for a missing path, so the file is made first. One that exists is left
        // alone, which lets a case name the same file again.
        if (!std::filesystem::exists(path))
            WriteBytes(path, "2\r\n");
        // Links in the folder's own path are resolved too, so the result can be compared directly
        // with what the list holds.
        return QString::fromStdString(std::filesystem::canonical(path).string());
    }
    // The listed files' names, newest first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const QString& path : list.Files())
            names.push_back(std::filesystem::path(path.toStdString()).filename().string());
        return names;
    }

    TestFolder folder;
    RecentFiles list;
};

struct ListCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> removed;
    std::vector<std::string> expected;
};

// RecentFilesTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RecentFilesOrder : public RecentFilesTest, public testing::WithParamInterface<ListCase> {};

TEST_P(RecentFilesOrder, NewestFirstNoneTwiceAtMostSix) {
    for (const std::string& name : GetParam().added)
        list.Add(File(name));
    // Removals start after all additions. File also creates "z.dat", so the unlisted file of that
    // case does exist on disk.
    for (const std::string& name : GetParam().removed)
        list.Remove(File(name));
    EXPECT_EQ(Names(), GetParam().expected);
}

// Adding a, b, c gives c, b, a; adding a again lifts it from the end and gives a, c, b. Seven
// different files leave 7 down to 2, as the cap of six drops the oldest.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesOrder,
    testing::Values(ListCase{"NewestFirst", {"a.dat", "b.dat", "c.dat"}, {}, {"c.dat", "b.dat", "a.dat"}},
                    ListCase{"ListedAgainMovesToTheTop",
                             {"a.dat", "b.dat", "c.dat", "a.dat"},
                             {},
                             {"a.dat", "c.dat", "b.dat"}},
                    ListCase{"TheNewestAgainStaysAlone", {"a.dat", "a.dat", "a.dat"}, {}, {"a.dat"}},
                    ListCase{"TheSeventhPushesTheOldestOut",
                             {"1.dat", "2.dat", "3.dat", "4.dat", "5.dat", "6.dat", "7.dat"},
                             {},
                             {"7.dat", "6.dat", "5.dat", "4.dat", "3.dat", "2.dat"}},
                    ListCase{
                        "RemovedFromTheMiddle", {"a.dat", "b.dat", "c.dat"}, {"b.dat"}, {"c.dat", "a.dat"}},
                    ListCase{"RemovingAnUnlistedFileChangesNothing", {"a.dat"}, {"z.dat"}, {"a.dat"}}),
    [](const testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

// One file is added by its plain path, through "sub/.." and through a symbolic link, and is listed
// once under its canonical path. Removing it by the link has to find that same entry.
TEST_F(RecentFilesTest, OtherSpellingsOfAFileAreThatFile) {
    const QString file = File("a.dat");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink(folder / "a.dat", folder / "link.dat");
    list.Add(file);
    list.Add(QString::fromStdString((folder / "sub" / ".." / "a.dat").string()));
    list.Add(QString::fromStdString((folder / "link.dat").string()));
    EXPECT_EQ(list.Files(), QStringList{file});
    list.Remove(QString::fromStdString((folder / "link.dat").string()));
    EXPECT_TRUE(list.Files().isEmpty());
}

TEST_F(RecentFilesTest, AFileThatIsGoneIsRemovedByItsPath) {
    const QString file = File("a.dat");
    list.Add(File("b.dat"));
    list.Add(file);
    // From here on the path can no longer be resolved on disk, so Remove has to match the stored
    // text. The path was taken beforehand because calling File again would create the file anew.
    std::filesystem::remove(folder / "a.dat");
    list.Remove(file);
    EXPECT_EQ(Names(), std::vector<std::string>{"b.dat"});
}

TEST_F(RecentFilesTest, ARelativeNameIsListedByItsFullPath) {
    const QString file = File("a.dat");
    const std::filesystem::path was = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after Add. Files()
    // is read after that, which means the name must have been made absolute while it was being
    // added.
    std::filesystem::current_path(folder.Path());
    list.Add(QStringLiteral("a.dat"));
    std::filesystem::current_path(was);
    EXPECT_EQ(list.Files(), QStringList{file});
}

// The settings file could not give such a name back as it was.
TEST_F(RecentFilesTest, ANameTheSettingsCannotHoldIsNotListed) {
    list.Add(File("a.dat"));
    list.Add(File("line\nbreak.dat"));
    list.Add(File("blank.dat "));
    // Built by hand and not with File, since common file systems take no name of 1100 characters
    // and creating it would fail.
    list.Add(QString::fromStdString((folder / std::string(1100, 'x')).string()));
    EXPECT_EQ(Names(), std::vector<std::string>{"a.dat"});
}

class RecentFilesSettingsTest : public RecentFilesTest {
protected:
    // Writes the settings file as a close does, with the list's section.
    void Close() {
        TIniFile file(ini);
        std::vector<IniValue> more;
        list.AppendValues(more);
        WriteSettings(file, Settings{}, more);
    }

    // The initializer may use folder because base class members are constructed first. The file
    // itself does not exist until a test writes it.
    std::filesystem::path ini = folder / "kovrin.ini";
};

TEST_F(RecentFilesSettingsTest, NeverUsedWritesNoSection) {
    Close();
    const std::string without = ReadBytes(ini);
    // Reading a file without the section must not count as using the list: the second close has to
    // give the same bytes as the first.
    list.Read(TIniFile(ini));
    Close();
    EXPECT_EQ(ReadBytes(ini), without);
    EXPECT_EQ(without.find("[Recent]"), std::string::npos);
}

TEST_F(RecentFilesSettingsTest, TheListSurvivesARestartInItsOrder) {
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        list.Add(File(name));
    Close();
    // The newest file goes under File1, and the search covers the exact bytes, CRLF line ends
    // included.
    EXPECT_NE(ReadBytes(ini).find("[Recent]\r\nFile1=" + (folder / "c.dat").string() + "\r\nFile2="),
              std::string::npos);
    RecentFiles restarted;
    restarted.Read(TIniFile(ini));
    EXPECT_EQ(restarted.Files(), list.Files());
}

// Only the section's own keys change: the other sections stay byte for byte.
TEST_F(RecentFilesSettingsTest, AShorterListLeavesNothingOfTheLongerOne) {
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        list.Add(File(name));
    Close();
    const std::string longer = ReadBytes(ini);
    list.Remove(File("a.dat"));
    list.Remove(File("b.dat"));
    list.Remove(File("c.dat"));
    Close();
    const std::string emptied = ReadBytes(ini);
    EXPECT_EQ(emptied.substr(0, emptied.find("[Recent]")), longer.substr(0, longer.find("[Recent]")));
    // A list that was used and then emptied still writes its section, with all six keys blank, so
    // no old path stays behind. A list never used writes no section at all.
    EXPECT_EQ(emptied.substr(emptied.find("[Recent]")),
              "[Recent]\r\nFile1=\r\nFile2=\r\nFile3=\r\nFile4=\r\nFile5=\r\nFile6=\r\n");
    RecentFiles restarted;
    restarted.Read(TIniFile(ini));
    EXPECT_TRUE(restarted.Files().isEmpty());
}

// File1 gives b, the blank File2 is passed over and File3 gives a. File4 and File9 repeat files
// already taken and add nothing, so the order is that of each file's first key.
TEST_F(RecentFilesSettingsTest, ReadingSkipsEmptyKeysAndRepeats) {
    const std::string a = File("a.dat").toStdString();
    const std::string b = File("b.dat").toStdString();
    WriteBytes(ini, "[Recent]\r\nFile1=" + b + "\r\nFile2=\r\nFile3=" + a + "\r\nFile4=" + b +
                        "\r\nFile9=" + a + "\r\n");
    list.Read(TIniFile(ini));
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.dat", "a.dat"}));
}

// Two copies of the program started on one settings file: the other one
// closes first, then this one.
struct MergeCase {
    const char* name;
    std::vector<std::string> atStart; // oldest first
    std::vector<std::string> otherAdded;
    std::vector<std::string> thisAdded;
    std::vector<std::string> thisRemoved;
    // What the settings file gives when it is read back after both copies have closed.
    std::vector<std::string> expected; // newest first
};

// Plays two running copies within one test: each is a RecentFiles object, and they share nothing
// but the settings file.
class RecentFilesMerge : public RecentFilesSettingsTest, public testing::WithParamInterface<MergeCase> {
protected:
    void CloseCopy(const RecentFiles& copy) {
        // An empty return counts as success. ASSERT_TRUE needs a function returning void and
        // leaves only this helper when it fails, so the test itself would run on.
        ASSERT_TRUE(
            WriteSettingsFile(QString::fromStdString(ini.string()), Settings{}, nullptr, copy).isEmpty());
    }
};

TEST_P(RecentFilesMerge, TheCopyClosingLastKeepsTheOthersFiles) {
    const MergeCase& c = GetParam();
    RecentFiles seed;
    for (const std::string& name : c.atStart)
        seed.Add(File(name));
    CloseCopy(seed);
    RecentFiles other;
    // Both copies read the file before either changes its list. If this one read after the other's
    // close, it would simply start with the other's files and nothing would need merging.
    other.Read(TIniFile(ini));
    list.Read(TIniFile(ini));
    for (const std::string& name : c.otherAdded)
        other.Add(File(name));
    CloseCopy(other);
    for (const std::string& name : c.thisAdded)
        list.Add(File(name));
    for (const std::string& name : c.thisRemoved)
        list.Remove(File(name));
    // The file now holds what the other copy wrote, so this copy's own changes have to be brought
    // into that. A removed file such as b.dat is still listed there, and stays out only if this
    // copy knows that it let it go.
    CloseCopy(list);
    // Read back so that the comparison is made with what reached the file.
    list.Read(TIniFile(ini));
    EXPECT_EQ(Names(), c.expected);
}

// In the first case the other copy adds x to 6 down to 1 and writes x, 6, 5, 4, 3, 2. This copy's
// y goes in front, and the cap then drops 2. In the last case the other copy leaves b, a; this one
// opened b and then c, so c leads, and b, opened by both, is listed once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesMerge,
    testing::Values(MergeCase{"ThisCopysNewFilesThenTheOthers",
                              {"1.dat", "2.dat", "3.dat", "4.dat", "5.dat", "6.dat"},
                              {"x.dat"},
                              {"y.dat"},
                              {},
                              {"y.dat", "x.dat", "6.dat", "5.dat", "4.dat", "3.dat"}},
                    MergeCase{"AFileOpenedAgainComesFirst",
                              {"a.dat", "b.dat", "c.dat"},
                              {"x.dat"},
                              {"a.dat"},
                              {},
                              {"a.dat", "x.dat", "c.dat", "b.dat"}},
                    MergeCase{"AFileThisCopyLetGoStaysOut",
                              {"a.dat", "b.dat", "c.dat"},
                              {"x.dat"},
                              {},
                              {"b.dat"},
                              {"x.dat", "c.dat", "a.dat"}},
                    MergeCase{
                        "OnlyTheOtherCopyUsedTheList", {}, {"x.dat", "y.dat"}, {}, {}, {"y.dat", "x.dat"}},
                    MergeCase{"BothOpenedTheSameFile",
                              {"a.dat"},
                              {"b.dat"},
                              {"b.dat", "c.dat"},
                              {},
                              {"c.dat", "b.dat", "a.dat"}}),
    [](const testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace kovrin
