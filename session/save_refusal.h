#pragma once
// Which names the save dialog must not hand back: a file in a folder that
// does not exist, or a file that is read-only for this user (no write
// permission for its owner, or none for the user). The refusal's text is
// fixed English on purpose: it stands in for the platform's own save
// dialog, which speaks the desktop's language, not the program's. Looks at
// the disk only; never throws except std::bad_alloc.

#include <QString>

namespace kovrin {

// The text to show the user for name (the name, then why, then what to
// do), empty when the name may be saved to.
QString SaveRefusal(const QString& name);

} // namespace kovrin
