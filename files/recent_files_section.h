#pragma once
// The recent-files list's own section of the settings file, [Recent]: the
// full paths of the data files last opened or saved, newest first, under the
// keys File1 to File6.
//
// ReadRecentFiles gives the non-empty values in key order and never throws
// except std::bad_alloc. RecentFilesValues gives all six keys for
// WriteSettings (files/settings.h), an empty value for each place beyond the
// list, so that a shorter list leaves nothing of a longer one behind; the
// other sections are not touched. FitsRecentFiles tells whether a path is
// read back exactly as written: a value cannot hold a line break, loses its
// surrounding blanks and is cut after 1023 characters (files/ini_file.h).

#include "files/ini_file.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovrin {

inline constexpr std::size_t RecentFileCount = 6;

std::vector<std::string> ReadRecentFiles(const TIniFile& file);
// Paths beyond RecentFileCount are left out.
std::vector<IniValue> RecentFilesValues(std::span<const std::string> paths);
bool FitsRecentFiles(std::string_view path);

} // namespace kovrin
