/*
 * Keeps a capped list of paths, newest first, and reconciles it with the settings file. Names go
 * through Path before they are compared or listed. Add and Remove also note what changed since
 * Read, and MergeStored uses those notes to decide which paths come first and which stay out.
 */
#include "session/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include <string>

namespace kovrin {

QString RecentFiles::Path(const QString& name) {
    const QFileInfo file(name);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

void RecentFiles::Add(const QString& name) {
    const QString path = Path(name);
    if (!FitsRecentFiles(path.toStdString()))
        return;
    // Remove notes a listed path as let go, so that note is withdrawn right after; otherwise
    // MergeStored would leave the new entry out.
    Remove(path);
    FRemoved.removeAll(path);
    FAdded << path;
    FFiles.prepend(path);
    while (FFiles.size() > static_cast<qsizetype>(RecentFileCount))
        FFiles.removeLast();
    FStored = true;
}

void RecentFiles::Remove(const QString& name) {
    const QString path = Path(name);
    const qsizetype removed =
        FFiles.removeIf([&path](const QString& listed) { return Path(listed) == path; });
    if (removed > 0) {
        FAdded.removeAll(path);
        FRemoved << path;
    }
}

void RecentFiles::Read(const TIniFile& file) {
    const std::vector<std::string> stored = ReadRecentFiles(file);
    FFiles.clear();
    // Oldest first, so that each Add puts the newer one before it.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it)
        Add(QString::fromStdString(*it));
    // The Adds above set the flag and filled the notes as if the files had just been opened; all
    // three are put back to what holds right after a read.
    FStored = !stored.empty();
    FAdded.clear();
    FRemoved.clear();
}

void RecentFiles::MergeStored(const TIniFile& file) {
    const std::vector<std::string> stored = ReadRecentFiles(file);
    QStringList candidates;
    for (const QString& listed : FFiles) {
        if (FAdded.contains(listed))
            candidates << listed;
    }
    for (const std::string& path : stored)
        candidates << Path(QString::fromStdString(path));
    // The order decides what survives the cap: with this list A, D, of which A is new, and the
    // file's B, A, C, the result is A, B, C, D if there is room.
    candidates << FFiles;
    QStringList merged;
    for (const QString& path : candidates) {
        if (merged.size() == static_cast<qsizetype>(RecentFileCount))
            break;
        if (!merged.contains(path) && !FRemoved.contains(path) && FitsRecentFiles(path.toStdString()))
            merged << path;
    }
    FFiles = merged;
    FStored = FStored || !stored.empty();
}

void RecentFiles::AppendValues(std::vector<IniValue>& values) const {
    if (!FStored)
        return;
    std::vector<std::string> paths;
    for (const QString& listed : FFiles)
        paths.push_back(listed.toStdString());
    const std::vector<IniValue> recent = RecentFilesValues(paths);
    values.insert(values.end(), recent.begin(), recent.end());
}

} // namespace kovrin
