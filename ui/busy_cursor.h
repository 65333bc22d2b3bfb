#pragma once
// The busy cursor around a file access: pushes the hourglass on the
// application's override-cursor stack and pops it again when it goes, also
// when the access throws. Busy phases nest; each one pops only its own.

#include <QCursor>
#include <QGuiApplication>

namespace kovrin {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kovrin
