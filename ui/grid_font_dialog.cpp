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

bool GridFontDialog::Execute() {
    setCurrentFont(Font);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    Font = selectedFont();
    return true;
}

void GridFontDialog::Apply() {
    Font = currentFont();
    emit Applied();
}

} // namespace kovrin
