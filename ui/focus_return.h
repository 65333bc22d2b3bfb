#pragma once
// Brings the keyboard focus back where it was before a modal dialog: the
// widget that had it gets it again, its window active, and a line editor (a
// cell's editor, a number box) with its whole text selected, so that the
// first key typed replaces the text as it did before the dialog. Popups a
// dialog leaves open (a file name completer) are hidden first, so none keeps
// the keys. Held on the stack around the dialog's exec; nothing throws.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace kovrin {

class FocusReturn {
public:
    FocusReturn() : FWidget(QApplication::focusWidget()) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    ~FocusReturn() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->hide();
        }
        if (!FWidget || !FWidget->isVisible() || !FWidget->isEnabled()) {
            return;
        }
        FWidget->window()->activateWindow();
        FWidget->setFocus(Qt::OtherFocusReason);
        if (auto* editor = qobject_cast<QLineEdit*>(FWidget.data())) {
            editor->selectAll();
        }
    }

private:
    QPointer<QWidget> FWidget;
};

} // namespace kovrin
