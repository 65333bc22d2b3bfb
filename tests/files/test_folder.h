#pragma once
// Helpers for the files tests: a private temporary folder removed with all it
// holds, byte-exact file access, and running a piece of code in a forked child
// process, optionally as the unprivileged user "nobody" and under a file-size
// limit, so that permission and full-disk faults can be staged even when the
// tests run as root.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <sys/resource.h>

namespace kovrin::test {

class TestFolder {
public:
    TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& path);
// The names in a folder, sorted.
std::set<std::string> Names(const std::filesystem::path& folder);

// The user id and group id of "nobody".
inline constexpr unsigned NobodyId = 65534;
// Hands a file or folder to "nobody" when running as root; otherwise the
// current user already owns it.
void GiveToNobody(const std::filesystem::path& path);

struct ChildOptions {
    bool unprivileged = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    rlim_t openFileLimit = RLIM_INFINITY;
    // Runs before the limits take effect. The sanitizers' type checks need
    // descriptors of their own the first time they meet a type, so a body run
    // without any free descriptor must have met its types here.
    std::function<void()> warmUp = {};
};

struct ChildOutcome {
    bool threw = false;    // the body ended with a std::exception
    std::string what;      // its text
    bool abnormal = false; // killed by a signal, or set-up in the child failed
};

ChildOutcome RunInChild(const std::function<void()>& body, ChildOptions options = {});

} // namespace kovrin::test
