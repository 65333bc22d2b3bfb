/*
 * Constructs the about dialog under its parent and titles it.
 */
#include "ui/kovrin2.h"

namespace kovrin {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("About")); }

} // namespace kovrin
