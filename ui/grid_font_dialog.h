#pragma once
// The font dialog of the grid font.
//
// The grid font itself is kept by the main window, which needs it long before
// anyone opens this dialog. Execute offers the given font and, on OK, writes
// the user's choice back into it. Apply keeps the dialog open and emits
// Applied with the font shown; a later Cancel keeps what was applied. Qt's
// font dialog offers no colour choice, so the colour stays with the window.

#include <QFont>
#include <QFontDialog>

namespace kovrin {

class GridFontDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit GridFontDialog(QWidget* parent = nullptr);

    // Shows the dialog modally on font; true when the user confirmed a font,
    // which is then in font.
    bool Execute(QFont& font);

signals:
    void Applied(const QFont& font);

private:
    void Apply();
};

} // namespace kovrin
