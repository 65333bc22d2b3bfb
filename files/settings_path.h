#pragma once
// Where the settings file lies.
//
// A copy of the program that can keep its settings beside itself does so,
// so that a program folder on a stick carries its settings along (the
// portable copy). An installed copy, whose folder the user cannot write,
// keeps them in a per-user file instead, which the caller names (the window
// passes the platform's per-user configuration folder), so that closing the
// program never fails for want of a writable program folder.
//
// Both functions only look: nothing is created or changed on the disk. The
// per-user file's folder may be missing; WriteSettings creates it.
// Neither throws except std::bad_alloc.

#include <filesystem>

namespace kovrin {

// The settings file beside the program: the program file's path with the
// extension of its file name replaced by ".ini". The extension is everything
// from the last "." of the file name on, so a dot in a folder name never
// counts and a leading dot ("~/.kovrin") is an extension too; a file name
// without a "." gets ".ini" appended.
std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile);

// The settings file to read and write: the one beside the program when it
// exists (whatever its permissions: a file put there on purpose is kept to)
// or when this process may create files in the program's folder; otherwise
// perUserFile, returned as given.
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programFile,
                                         const std::filesystem::path& perUserFile);

} // namespace kovrin
