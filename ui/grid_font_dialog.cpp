#include "ui/grid_font_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace kovrin {

GridFontDialog::GridFontDialog(QWidget* parent) : QFontDialog(parent) {
    setOption(QFontDialog::DontUseNativeDialog);
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
        apply->setObjectName(QStringLiteral("ApplyButton"));
        connect(apply, &QPushButton::clicked, this, &GridFontDialog::Apply);
    }
}

bool GridFontDialog::Execute(QFont& font) {
    setCurrentFont(font);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    font = selectedFont();
    return true;
}

void GridFontDialog::Apply() {
    emit Applied(currentFont());
}

} // namespace kovrin
