// The names the save dialog refuses, staged on the disk.

#include "session/save_refusal.h"

#include "tests/files/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kovrin {
namespace {

QString Name(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

class SaveRefusalTest : public testing::Test {
protected:
    test::TestFolder folder;
};

TEST_F(SaveRefusalTest, NewAndWritableFilesMayBeSaved) {
    EXPECT_TRUE(SaveRefusal(Name(folder / "new.dat")).isEmpty());
    test::WriteBytes(folder / "old.dat", "2\r\n");
    EXPECT_TRUE(SaveRefusal(Name(folder / "old.dat")).isEmpty());
}

TEST_F(SaveRefusalTest, AMissingFolderIsRefusedWithTheName) {
    const QString name = Name(folder / "missing" / "new.dat");
    EXPECT_EQ(SaveRefusal(name),
              name + QStringLiteral("\nPath does not exist.\nCheck the path and try again."));
}

// Also when run as root, who could write it all the same: the owner's
// permission is what the user set.
TEST_F(SaveRefusalTest, AReadOnlyFileIsRefusedWithTheName) {
    const std::filesystem::path locked = folder / "locked.dat";
    test::WriteBytes(locked, "2\r\n");
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const QString name = Name(locked);
    EXPECT_EQ(SaveRefusal(name),
              name +
                  QStringLiteral("\nThis file is set to read-only.\nTry again with a different file name."));
}

} // namespace
} // namespace kovrin
