#pragma once
// Replaces a file's whole content so that a failure can never lose it: the
// bytes go to a new temporary file in the same folder, which is flushed to the
// disk and only then renamed over the target, after which the folder itself is
// flushed. Until the rename the old file is untouched; whatever fails, the
// temporary file is removed again.
//
// An existing target must be a regular file (or a link to one) that this
// process may write: a read-only file is refused before anything is written,
// as is a folder. The new file keeps the old one's permission bits; a new file
// gets the usual ones of the process (0666 less the umask).
//
// Throws FileError with the user's text of the failing system call.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/types.h>

namespace kovrin {

// The call that moves bytes into the open temporary file, with the contract
// of POSIX write(). Tests put one in its place that fails part-way.
using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// The POSIX write() itself.
ssize_t SystemWrite(int fd, const void* data, std::size_t size);

void ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                 const WriteCall& write = SystemWrite);

} // namespace kovrin
