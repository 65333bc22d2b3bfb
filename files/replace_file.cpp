#include "files/replace_file.h"

#include "files/file_descriptor.h"
#include "files/file_error.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {

namespace {

[[noreturn]] void ThrowLastError() {
    throw FileErrorFromErrno(errno);
}

// An open temporary file, removed again unless it has become the target.
class TemporaryFile {
public:
    // The name is short and fixed in form so that a long target name cannot
    // make it exceed the file system's limit.
    explicit TemporaryFile(const std::filesystem::path& folder) {
        static std::atomic<unsigned> counter{0};
        for (;;) {
            path_ =
                folder / (".kovrin-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
            descriptor_ =
                FileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (descriptor_.IsOpen())
                return;
            if (errno != EEXIST)
                ThrowLastError();
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        descriptor_.Close();
        if (!committed_)
            ::unlink(path_.c_str());
    }
    int Fd() const { return descriptor_.Get(); }
    // Closing is where some file systems first report a failed write.
    void Close() {
        if (const int code = descriptor_.Close(); code != 0)
            throw FileErrorFromErrno(code);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Commit() { committed_ = true; }

private:
    std::filesystem::path path_;
    FileDescriptor descriptor_;
    bool committed_ = false;
};

// Writing through a link must replace the file it points to, not the link.
std::filesystem::path ResolveTarget(const std::filesystem::path& path) {
    if (path.empty() || path.native().find('\0') != std::string::npos)
        throw InvalidFileName();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        ThrowLastError();
    return std::filesystem::path(real.get());
}

void WriteAll(int fd, std::string_view contents, const WriteCall& write) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (written == 0)
            throw FileErrorFromErrno(ENOSPC);
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    // A folder this process may not read cannot be flushed, and some file
    // systems do not support it; the rename has happened in both cases.
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen())
        return;
    if (::fsync(descriptor.Get()) != 0 && errno != EINVAL)
        ThrowLastError();
}

} // namespace

ssize_t SystemWrite(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view contents, const WriteCall& write) {
    const std::filesystem::path target = ResolveTarget(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        ThrowLastError();
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            throw FileErrorFromErrno(EISDIR);
        if (!S_ISREG(existing.st_mode))
            throw FileErrorFromErrno(EACCES);
        // The rename would replace a read-only file all the same; refuse it
        // as opening it for writing would.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowLastError();
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    TemporaryFile temporary(folder);
    if (exists && ::fchmod(temporary.Fd(), existing.st_mode & 07777) != 0)
        ThrowLastError();
    WriteAll(temporary.Fd(), contents, write);
    if (::fsync(temporary.Fd()) != 0)
        ThrowLastError();
    temporary.Close();
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        ThrowLastError();
    temporary.Commit();
    SyncFolder(folder);
}

} // namespace kovrin
