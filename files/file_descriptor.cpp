/*
 * Hands a descriptor from one owner to another and closes it.
 */
#include "files/file_descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace kovrin {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int FileDescriptor::Close() noexcept {
    if (fd_ < 0)
        return 0;
    const int fd = fd_;
    // Forgotten first, so the destructor cannot close a reused number.
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace kovrin
