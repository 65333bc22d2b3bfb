/*
 * Turns session state into what the controls and title bar show, by pure mappings that keep
 * nothing between calls.
 */
#include "session/control_rules.h"

#include "session/session.h"

#include <QFileInfo>

namespace kovrin {

TextId DigitsCaption(int displayMode) {
    return displayMode == DisplayFixedPoint ? TextId::DecimalDigits : TextId::ExponentDigits;
}

int SeparatorItem(char decimal) {
    return decimal == ',' ? 1 : 0;
}

char SeparatorOfItem(int item) {
    return item == 1 ? ',' : '.';
}

bool HintsInForce(bool hintsSwitch, bool toolBarShown) {
    return hintsSwitch && toolBarShown;
}

QString WindowTitle(const QString& fileName, bool modified, const QString& programTitle) {
    QString title = programTitle;
    if (!fileName.isEmpty())
        title = QFileInfo(fileName).fileName() + QStringLiteral(" - ") + title;
    // The star goes on last so that it leads the whole title, as in "*a.txt - Program".
    if (modified)
        title.prepend(QLatin1Char('*'));
    return title;
}

} // namespace kovrin
