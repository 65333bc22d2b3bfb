#include "ui/grid_font_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>
#include <QPushButton>

#include <cstdlib>

namespace kovrin {
namespace {

// The dialog looks a font's style up by its generic name ("Normal"), which a
// face that calls its upright style "Book" lacks; it then falls back to the
// first style listed, which may be the oblique one. Naming the face's own
// style that matches the font keeps the upright face upright.
QFont WithStyleName(QFont font) {
    const QString family = QFontInfo(font).family();
    int closest = -1;
    for (const QString& style : QFontDatabase::styles(family)) {
        // QFontDatabase::italic() says false for an oblique style; the style's
        // own font tells.
        const QFont styled = QFontDatabase::font(family, style, 12);
        if (styled.italic() != font.italic()) {
            continue;
        }
        const int distance = std::abs(styled.weight() - font.weight());
        if (closest < 0 || distance < closest) {
            closest = distance;
            font.setStyleName(style);
        }
    }
    return font;
}

} // namespace

GridFontDialog::GridFontDialog(QWidget* parent) : QFontDialog(parent) {
    setOption(QFontDialog::DontUseNativeDialog);
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
        apply->setObjectName(QStringLiteral("ApplyButton"));
        connect(apply, &QPushButton::clicked, this, &GridFontDialog::Apply);
        FColorButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
        FColorButton->setObjectName(QStringLiteral("ColorButton"));
        connect(FColorButton, &QPushButton::clicked, this, &GridFontDialog::ChooseColor);
    }
}

void GridFontDialog::SetColor(const QColor& color) {
    FColor = color;
    if (FColorButton) {
        QPixmap swatch(12, 12);
        swatch.fill(color);
        FColorButton->setIcon(QIcon(swatch));
    }
}

void GridFontDialog::SetColorCaption(const QString& caption) {
    if (FColorButton) {
        FColorButton->setText(caption);
    }
}

bool GridFontDialog::Execute(QFont& font, QColor& color) {
    setCurrentFont(WithStyleName(font));
    const QFont offered = currentFont();
    SetColor(color);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    if (selectedFont() != offered) {
        font = selectedFont();
    }
    color = FColor;
    return true;
}

void GridFontDialog::Apply() {
    emit Applied(currentFont(), FColor);
}

void GridFontDialog::ChooseColor() {
    const QColor chosen = QColorDialog::getColor(FColor, this, QString(), QColorDialog::DontUseNativeDialog);
    if (chosen.isValid()) {
        SetColor(chosen);
    }
}

} // namespace kovrin
