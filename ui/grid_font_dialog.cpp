#include "ui/grid_font_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>

namespace kovrin {

GridFontDialog::GridFontDialog(QWidget* parent) : QFontDialog(parent) {
    setOption(QFontDialog::DontUseNativeDialog);
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
        apply->setObjectName(QStringLiteral("ApplyButton"));
        connect(apply, &QPushButton::clicked, this, &GridFontDialog::Apply);
        FColorButton = buttons->addButton(tr("&Color..."), QDialogButtonBox::ActionRole);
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

bool GridFontDialog::Execute(QFont& font, QColor& color) {
    setCurrentFont(font);
    SetColor(color);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    font = selectedFont();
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
