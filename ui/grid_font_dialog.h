#pragma once
// The font dialog whose font is the store of the grid font.
//
// Font and Color hold the grid font; the dialog offers them when it opens and
// takes the user's choice into Font on OK or Apply. Apply keeps the dialog open
// and emits Applied; a later Cancel keeps what was applied. The colour is kept
// as stored: Qt's font dialog offers no colour choice.

#include <QColor>
#include <QFont>
#include <QFontDialog>

namespace kovrin {

class GridFontDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit GridFontDialog(QWidget* parent = nullptr);

    QFont Font;
    QColor Color;

    // Shows the dialog modally; true when the user confirmed a font.
    bool Execute();

signals:
    void Applied();

private:
    void Apply();
};

} // namespace kovrin
