#pragma once
// The errors the files library raises. Each what() is the exact text the user
// is shown, so the window can report it without knowing where it came from; a
// FileError also says which file it was and why the system refused, so the
// window can add both to its message.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kovrin {

// What went wrong with a file, as the user is told it; each has one text.
enum class FileFault { NotFound, AccessDenied, InvalidName, TooManyFiles, Other };

// A file that could not be opened, read or written: "File not found",
// "File access denied", "Invalid filename", "Too many open files" or
// "I/O error <code>". Path is empty until the operation that knows the file
// adds it (WithPath); Reason is the system's text for the error number, empty
// where the program itself refused the name.
class FileError : public std::runtime_error {
public:
    FileError(FileFault fault, int code, std::string reason);

    FileFault Fault() const { return FFault; }
    // The system's error number; 0 where the program refused by itself.
    int Code() const { return FCode; }
    const std::string& Reason() const { return FReason; }
    const std::filesystem::path& Path() const { return FPath; }
    // The same error about that file, made absolute.
    FileError WithPath(const std::filesystem::path& path) const;

private:
    FileFault FFault;
    int FCode;
    std::string FReason;
    std::filesystem::path FPath;
};

// A name the program refuses before asking the system: "Invalid filename".
FileError InvalidFileName();

// A token of the equation data file that is not a number of its kind:
// "Invalid numeric input". Position is 0 for the order and k for the k-th
// value in file order of a system of Rows rows; OutOfRange tells a number in
// form whose value lies beyond the Extended range.
class NumericInputError : public std::runtime_error {
public:
    explicit NumericInputError(int position = 0, std::string token = {}, bool outOfRange = false,
                               int rows = 0);
    int Position() const { return FPosition; }
    int Rows() const { return FRows; }
    const std::string& Token() const { return FToken; }
    bool OutOfRange() const { return FOutOfRange; }

private:
    int FPosition;
    std::string FToken;
    bool FOutOfRange;
    int FRows;
};

// A settings write the system refused: "Unable to write to <full path>".
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::filesystem::path& fullPath);
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// The user's text for a failed system call with this errno value, with the
// system's own text for it as the reason.
FileError FileErrorFromErrno(int code);

} // namespace kovrin
