#pragma once
// The screen's busy cursor around a file access.
//
// BusyCursor remembers the application's override cursor (none, or a shape)
// in the single slot SavedCursor and shows the given shape; RestoreCursor puts
// the remembered state back. There is one slot, so busy phases do not nest:
// a second BusyCursor before the RestoreCursor overwrites what the first one
// remembered. TBusyCursor pairs the two calls so that a failing file access
// cannot leave the hourglass behind.

#include <Qt>

#include <optional>

namespace kovrin {

// The cursor in force before the last BusyCursor; empty means no override.
extern std::optional<Qt::CursorShape> SavedCursor;

void BusyCursor(Qt::CursorShape c);
void RestoreCursor();

class TBusyCursor {
public:
    TBusyCursor() { BusyCursor(Qt::WaitCursor); }
    ~TBusyCursor() { RestoreCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace kovrin
