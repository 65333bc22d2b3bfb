// Where the settings file lies, without a window.

#include "session/program_files.h"

#include "tests/files/test_folder.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace kovrin {
namespace {

QString Name(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

class ProgramFilesTest : public testing::Test {
protected:
    // Test mode moves Qt's per-user locations away from the user's real ones. It holds for the
    // whole process, so TearDown has to switch it off again.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    // Worked out at each call, since the location depends on test mode: a value taken before SetUp
    // would be the real folder.
    QString PerUser() const {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
               QStringLiteral("/kovrin.ini");
    }

    test::TestFolder folder;
};

TEST_F(ProgramFilesTest, APortableCopyKeepsItsSettingsBesideItself) {
    EXPECT_EQ(SettingsFileFor(Name(folder / "kovrin")), Name(folder / "kovrin.ini"));
}

TEST_F(ProgramFilesTest, AProgramFolderThatTakesNoFilesSendsThemToTheUser) {
    // A plain file in the folder's place stops writing below it even for root, which taking away
    // permissions would not.
    test::WriteBytes(folder / "bin", "not a folder");
    EXPECT_EQ(SettingsFileFor(Name(folder / "bin" / "kovrin")), PerUser());
}

// Even where it could write beside itself (run as root), and even when a
// settings file already stands there.
TEST_F(ProgramFilesTest, AnInstalledCopyNeverWritesBesideItself) {
    std::filesystem::create_directories(folder / "usr" / "bin");
    std::filesystem::create_directories(folder / "usr" / "share" / "metainfo");
    // This file under share/metainfo, next to bin, is part of the installed layout; the portable
    // case above has none.
    test::WriteBytes(folder / "usr" / "share" / "metainfo" / "org.example.kovrin.metainfo.xml",
                     "<component/>");
    test::WriteBytes(folder / "usr" / "bin" / "kovrin.ini", "[Options]\r\n");
    EXPECT_EQ(SettingsFileFor(Name(folder / "usr" / "bin" / "kovrin")), PerUser());
}

} // namespace
} // namespace kovrin
