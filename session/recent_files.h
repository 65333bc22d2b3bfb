#pragma once
// The recent-files list: the data files last opened or saved, newest first,
// at most RecentFileCount of them, none twice.
//
// Two names are the same file when their canonical absolute paths are (the
// absolute path, cleaned, for a file that does not exist). A name is kept as
// that path. Add puts a file first, moving it there when it is listed
// already, and lets the oldest go beyond the cap; a name the settings file
// could not give back exactly (FitsRecentFiles) is not listed. Remove takes
// a file out wherever it stands. Nothing here throws except std::bad_alloc.
//
// The list is stored in the settings file's [Recent] section (files/
// recent_files_section.h). Values gives its keys only once the list was used
// or the file held the section, so that the settings file of a user who never
// opened a file gets none.
//
// Two copies of the program may run at once, each with the list it read at
// its start; the one closing last must not drop what the other wrote. So the
// list keeps apart the files it took in (Add) and those it let go (Remove)
// since it was read, and MergeStored, just before a write, takes in the list
// the file holds by then: first this list's own new files, then the file's
// list, then the rest of this list, none twice and none this list let go, at
// most RecentFileCount.

#include "files/ini_file.h"
#include "files/recent_files_section.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kovrin {

class RecentFiles {
public:
    const QStringList& Files() const { return FFiles; }

    void Add(const QString& name);
    void Remove(const QString& name);

    // The list as the file holds it, in its order; the earlier list goes.
    void Read(const TIniFile& file);
    // The file's list merged in as told above; a list that was never used
    // becomes the file's.
    void MergeStored(const TIniFile& file);
    // The [Recent] keys for WriteSettings, appended to values; none when the
    // list was never used and the file had none.
    void AppendValues(std::vector<IniValue>& values) const;

    // The path by which a name is listed and compared.
    static QString Path(const QString& name);

private:
    QStringList FFiles;
    bool FStored = false;
    // Since Read, as listed paths.
    QStringList FAdded;
    QStringList FRemoved;
};

} // namespace kovrin
