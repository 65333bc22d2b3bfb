/*
 * Gives file tests a throwaway folder and, where a fault needs a limit or another user, a forked
 * child to meet it in. The child reports in two ways: its exit code says how the body ended, and a
 * pipe carries the text of an exception. The parent drains the pipe first, then collects the exit
 * status, and folds both into one outcome. The byte helpers throw when a file cannot be opened or
 * written, so a failed set-up shows at once.
 */
#include "test_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace kovrin::test {

TestFolder::TestFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and it is
    // the folder's name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "kovrin-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a test folder");
    path_ = pattern;
    // "nobody" must be able to reach the folders made inside.
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
}

TestFolder::~TestFolder() {
    // A folder made read-only by a test would stop the removal of its files.
    std::error_code error;
    // The error_code overloads keep the destructor from throwing. Rights are added while the
    // iterator stands on a folder, before the increment descends into it.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_directory(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a write error to light that the stream's destructor would swallow. A
    // failed open ends here too, since the stream is then already in a failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void GiveToNobody(const std::filesystem::path& path) {
    if (::geteuid() == 0 && ::chown(path.c_str(), NobodyId, NobodyId) != 0)
        throw std::runtime_error("cannot hand " + path.string() + " to nobody");
}

namespace {

constexpr int ExitReturned = 0;
constexpr int ExitThrew = 1;
constexpr int ExitSetupFailed = 2;

bool SetLimit(int resource, rlim_t limit) {
    // No limit asked for means the inherited one stays, so no call can fail.
    if (limit == RLIM_INFINITY)
        return true;
    // Soft and hard limit are set together, so a body that runs without root rights cannot raise
    // the soft one again.
    const rlimit value{limit, limit};
    return ::setrlimit(resource, &value) == 0;
}

// Each path ends in _exit, so the child never returns into its copy of the test runner and runs
// none of the exit handlers inherited from the parent.
[[noreturn]] void ChildMain(int pipeOut, const std::function<void()>& body, const ChildOptions& options) {
    // Past the limit a write must fail with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (options.warmUp) {
        try {
            options.warmUp();
        } catch (...) {
            ::_exit(ExitSetupFailed);
        }
    }
    if (!SetLimit(RLIMIT_FSIZE, options.fileSizeLimit) || !SetLimit(RLIMIT_NOFILE, options.openFileLimit))
        ::_exit(ExitSetupFailed);
    if (options.unprivileged && ::geteuid() == 0) {
        // The order matters: once setuid has given up root, the calls that change the groups would
        // be refused.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
            ::_exit(ExitSetupFailed);
    }
    try {
        body();
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        // A text that went out only in part counts as a failed set-up, so the parent does not take
        // a cut message for the whole one.
        const ssize_t written = ::write(pipeOut, what.data(), what.size());
        ::_exit(written == static_cast<ssize_t>(what.size()) ? ExitThrew : ExitSetupFailed);
    } catch (...) {
        ::_exit(ExitSetupFailed);
    }
    ::_exit(ExitReturned);
}

} // namespace

ChildOutcome RunInChild(const std::function<void()>& body, ChildOptions options) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create a pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(fds[0]);
        ChildMain(fds[1], body, options);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    char buffer[512];
    ssize_t count;
    // The end of the pipe comes only when all its write ends are closed, the parent's own
    // included. Reading before waitpid also keeps a child with a long text from blocking on a full
    // pipe while the parent waits for it.
    while ((count = ::read(fds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0)
            outcome.what.append(buffer, static_cast<std::size_t>(count));
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 0 leaves both flags false, 1 sets threw and 2 sets abnormal. A child killed by a
    // signal has no exit code and is abnormal only.
    outcome.abnormal = !WIFEXITED(status) || WEXITSTATUS(status) == ExitSetupFailed;
    outcome.threw = WIFEXITED(status) && WEXITSTATUS(status) == ExitThrew;
    return outcome;
}

} // namespace kovrin::test
