#pragma once
// What a change of the session's state touched, so that a view refreshes
// only that. The document, the results and the presentation announce their
// changes with the same flags, and the session passes them on as one set.

#include <QFlags>

namespace kovrin {

struct ChangeFlags {
    enum Change : unsigned {
        Entry = 1 << 0,   // one element typed; the window keeps the typed text
        Input = 1 << 1,   // the coefficients and constants as a whole
        Order = 1 << 2,   // N
        Results = 1 << 3, // solution, inverse, determinant, solved flag
        FileNameSet = 1 << 4,
        Display = 1 << 5, // form, precision, digits or separators
        LanguageSwitched = 1 << 6,
        FontSet = 1 << 7,
        ToolBar = 1 << 8,
        Hints = 1 << 9,
        Status = 1 << 10, // only which results are shown, not the results
    };
    Q_DECLARE_FLAGS(Changes, Change)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChangeFlags::Changes)

} // namespace kovrin
