#include "ui/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kovrin {

std::optional<Qt::CursorShape> SavedCursor;

namespace {

// The screen cursor is modelled as one value, the top of Qt's override stack,
// so that assigning it never grows the stack however often it is assigned.
std::optional<Qt::CursorShape> ScreenCursor() {
    if (const QCursor* current = QGuiApplication::overrideCursor())
        return current->shape();
    return std::nullopt;
}

void SetScreenCursor(std::optional<Qt::CursorShape> c) {
    const bool overridden = QGuiApplication::overrideCursor() != nullptr;
    if (!c) {
        if (overridden)
            QGuiApplication::restoreOverrideCursor();
    } else if (overridden) {
        QGuiApplication::changeOverrideCursor(QCursor(*c));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(*c));
    }
}

} // namespace

void BusyCursor(Qt::CursorShape c) {
    SavedCursor = ScreenCursor();
    SetScreenCursor(c);
}

void RestoreCursor() {
    SetScreenCursor(SavedCursor);
}

} // namespace kovrin
