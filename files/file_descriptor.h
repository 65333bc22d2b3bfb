#pragma once
// An owned POSIX file descriptor: closed when the object goes, so no failure
// path can leave a file open. Never throws.

namespace kovrin {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const noexcept { return fd_; }
    bool IsOpen() const noexcept { return fd_ >= 0; }

    // Closes at once; 0, or the errno value of a failed close (where some
    // file systems first report a failed write). The descriptor is gone
    // either way.
    int Close() noexcept;

private:
    int fd_ = -1;
};

} // namespace kovrin
