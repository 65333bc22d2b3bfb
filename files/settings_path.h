#pragma once
// Where the settings file lies.
//
// A copy of the program run from its build or unpacked folder keeps its
// settings beside itself when it can, so that a program folder on a stick
// carries its settings along (the portable copy). An installed copy keeps
// them in a per-user file instead, which the caller names (the window passes
// the platform's per-user configuration folder): one user's file in the
// shared program folder would otherwise stand in every other user's way, and
// outlive the package. A copy counts as installed when the tree it was
// installed into holds the program's installed description (the caller
// names that file relative to the tree's root, the parent of the program's
// folder); a folder the user cannot write counts the same.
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

// The settings file to read and write: perUserFile, returned as given, for
// an installed copy (installedMarker exists below the parent of the
// program's folder); otherwise the one beside the program when it exists
// (whatever its permissions: a file put there on purpose is kept to) or when
// this process may create files in the program's folder, else perUserFile.
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programFile,
                                         const std::filesystem::path& perUserFile,
                                         const std::filesystem::path& installedMarker);

} // namespace kovrin
