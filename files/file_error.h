#pragma once
// The errors the files library raises. Each what() is the exact text the user
// is shown, so the window can report it without knowing where it came from.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kovrin {

// A file that could not be opened, read or written: "File not found",
// "File access denied", "Invalid filename", "Too many open files" or
// "I/O error <code>".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A token of the equation data file that is not a number of its kind:
// "Invalid numeric input".
class NumericInputError : public std::runtime_error {
public:
    NumericInputError();
};

// A settings write the system refused: "Unable to write to <full path>".
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::filesystem::path& fullPath);
};

// The user's text for a failed system call with this errno value.
FileError FileErrorFromErrno(int code);

} // namespace kovrin
