#pragma once
// The font dialog of the grid font.
//
// The grid font and its colour are kept by the main window, which needs them
// long before anyone opens this dialog. Execute offers the given font and
// colour and, on OK, writes the user's choice back into them. Apply keeps the
// dialog open and emits Applied with the font and colour shown; a later Cancel
// keeps what was applied. Qt's font dialog has no colour choice of its own, so
// a Color button beside OK, Cancel and Apply offers one; its caption comes
// from the window (SetColorCaption), since Qt's translations have none.
// OK without a change gives back the very font offered: the dialog knows
// fonts only by point size and by the styles the face names, so its own
// reading of a font held in pixels would otherwise count as a new choice.

#include <QColor>
#include <QFont>
#include <QFontDialog>

class QPushButton;

namespace kovrin {

class GridFontDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit GridFontDialog(QWidget* parent = nullptr);

    // Shows the dialog modally on font and color; true when the user confirmed,
    // and then font and color hold the choice.
    bool Execute(QFont& font, QColor& color);

    // The colour the dialog now shows.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    void SetColorCaption(const QString& caption);

signals:
    void Applied(const QFont& font, const QColor& color);

private:
    void Apply();
    void ChooseColor();

    QColor FColor;
    QPushButton* FColorButton = nullptr;
};

} // namespace kovrin
