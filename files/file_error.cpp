#include "files/file_error.h"

#include <cerrno>

namespace kovrin {

NumericInputError::NumericInputError() : std::runtime_error("Invalid numeric input") {}

IniWriteError::IniWriteError(const std::filesystem::path& fullPath)
    : std::runtime_error("Unable to write to " + fullPath.string()) {}

FileError FileErrorFromErrno(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return FileError("File not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return FileError("File access denied");
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileError("Invalid filename");
    case EMFILE:
    case ENFILE:
        return FileError("Too many open files");
    default:
        return FileError("I/O error " + std::to_string(code));
    }
}

} // namespace kovrin
