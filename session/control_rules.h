#pragma once
// What the window's controls show for a state of the session: the rules the
// window would otherwise write out where it draws each control. Plain
// functions of their arguments; none throws except std::bad_alloc.

#include "texts/texts.h"

#include <QString>

namespace kovrin {

// The caption of the digits box: decimals in Fixed Point (mode 2), the
// least exponent digits in every other mode, none selected included.
TextId DigitsCaption(int displayMode);

// The items of the decimal-separator group: 0 "Dot", 1 "Comma". A
// separator other than the comma (one a settings file chose) shows Dot.
int SeparatorItem(char decimal);
// The separator an item stands for: the comma for item 1, else the point.
char SeparatorOfItem(int item);

// Whether hints are shown, on any control: while the hints switch is on and
// the tool bar is shown. The hints command lives on the tool bar and is
// shown off and disabled while the tool bar is hidden, so no hint may show
// then either; the switch itself keeps its value.
bool HintsInForce(bool hintsSwitch, bool toolBarShown);

// The main window's title: the data file's name (without its folder) and
// " - " before the program's title, or the program's title alone without a
// file; a leading "*" while the system has unsaved changes.
QString WindowTitle(const QString& fileName, bool modified, const QString& programTitle);

} // namespace kovrin
