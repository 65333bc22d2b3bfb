/*
 * Keeps a fixed set of menu actions in step with the recent-files list. The constructor creates
 * them once; each change to the list then ends in Show, which rewrites their text, data and
 * visibility. The event filter checks against the same set to decide which tool tips get through.
 */
#include "ui/recent_files_menu.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>

namespace kovrin {

RecentFilesMenu::RecentFilesMenu(QMenu& menu) : QObject(&menu), FMenu(menu) {
    FSeparator = FMenu.addSeparator();
    FSeparator->setObjectName(QStringLiteral("N3"));
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        QAction* item = FMenu.addAction(QString());
        item->setObjectName(QStringLiteral("MnuFileRecent%1").arg(i + 1));
        // The path is read when the item is chosen, since Show may have given the action another
        // one by then.
        connect(item, &QAction::triggered, this, [this, item] { emit Chosen(item->data().toString()); });
        FItems[i] = item;
    }
    FMenu.setToolTipsVisible(true);
    FMenu.installEventFilter(this);
    Show();
}

void RecentFilesMenu::Add(const QString& name) {
    FList.Add(name);
    Show();
}

void RecentFilesMenu::Remove(const QString& name) {
    FList.Remove(name);
    Show();
}

void RecentFilesMenu::Replace(const RecentFiles& list) {
    FList = list;
    Show();
}

void RecentFilesMenu::Show() {
    const QStringList& files = FList.Files();
    FSeparator->setVisible(!files.isEmpty());
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        QAction* item = FItems[i];
        // Past the list's end value() gives an empty string, which hides the spare items.
        const QString path = files.value(static_cast<qsizetype>(i));
        item->setVisible(!path.isEmpty());
        item->setData(path);
        // An "&" in the name is shown, not taken for the item's key.
        const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // A file "a&b" in first place becomes "&1 a&&b"; the name goes in last, so a "%1" in it
        // stays as it is.
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(path);
    }
}

bool RecentFilesMenu::eventFilter(QObject* watched, QEvent* event) {
    // The other items' tool tips are the tool bar's hints, not the menu's.
    if (watched == &FMenu && event->type() == QEvent::ToolTip) {
        const QAction* item = FMenu.actionAt(static_cast<QHelpEvent*>(event)->pos());
        if (!item || std::find(FItems.begin(), FItems.end(), item) == FItems.end())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kovrin
