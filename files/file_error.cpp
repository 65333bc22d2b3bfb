/*
 * Turns an errno value into one of five faults, and the fault into the text that what() returns.
 * FileErrorFromErrno sorts the number and keeps the system's message as the reason; WithPath then
 * makes a copy that also names the file.
 */
#include "files/file_error.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kovrin {

namespace {

std::string FaultText(FileFault fault, int code) {
    switch (fault) {
    case FileFault::NotFound:
        return "File not found";
    case FileFault::AccessDenied:
        return "File access denied";
    case FileFault::InvalidName:
        return "Invalid filename";
    case FileFault::TooManyFiles:
        return "Too many open files";
    case FileFault::Other:
        break;
    }
    // Other has no text of its own, so the number is shown: EIO, 5 on Linux, reads "I/O error 5".
    return "I/O error " + std::to_string(code);
}

FileFault FaultOf(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist
        // either.
        return FileFault::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return FileFault::AccessDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileFault::InvalidName;
    case EMFILE:
    case ENFILE:
        return FileFault::TooManyFiles;
    default:
        return FileFault::Other;
    }
}

} // namespace

FileError::FileError(FileFault fault, int code, std::string reason)
    : std::runtime_error(FaultText(fault, code)), FFault(fault), FCode(code), FReason(std::move(reason)) {}

// Works on a copy, so the caller must use the result. When absolute() fails it gives an empty
// path, and the path is then kept as given.
FileError FileError::WithPath(const std::filesystem::path& path) const {
    FileError error = *this;
    std::error_code ignored;
    const std::filesystem::path absolute = path.empty() ? path : std::filesystem::absolute(path, ignored);
    error.FPath = absolute.empty() ? path : absolute;
    return error;
}

FileError InvalidFileName() {
    return FileError(FileFault::InvalidName, 0, {});
}

NumericInputError::NumericInputError(int position, std::string token, bool outOfRange, int rows)
    : std::runtime_error("Invalid numeric input"), FPosition(position), FToken(std::move(token)),
      FOutOfRange(outOfRange), FRows(rows) {}

IniWriteError::IniWriteError(const std::filesystem::path& fullPath)
    : std::runtime_error("Unable to write to " + fullPath.string()), FPath(fullPath) {}

FileError FileErrorFromErrno(int code) {
    // The category's message is the thread-safe form of strerror.
    return FileError(FaultOf(code), code, std::generic_category().message(code));
}

} // namespace kovrin
