#pragma once
// The recent-files list as items of a menu: a separator line and one item per
// listed file, "&1 name" to "&6 name" (the numbers and the file's own name are
// the same in every language), each with the file's full path as its tool
// tip. Built at the menu's current end; with an empty list neither the
// separator nor any item shows. Choosing an item sends Chosen with the path.
//
// The menu shows the tool tips of these items only; whether hints show at
// all is the window's rule (an event filter it installs on the menu).

#include "session/recent_files.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;

namespace kovrin {

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentFilesMenu(QMenu& menu);

    const RecentFiles& List() const { return FList; }
    void Add(const QString& name);
    void Remove(const QString& name);
    // The list as the settings file held it; the earlier list goes.
    void Replace(const RecentFiles& list);

signals:
    void Chosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();

    QMenu& FMenu;
    RecentFiles FList;
    QAction* FSeparator = nullptr;
    std::array<QAction*, RecentFileCount> FItems{};
};

} // namespace kovrin
