#pragma once
// Answers the modal windows a test provokes: while it lives it looks for the
// active modal window, notes what it was (caption, text and icon of a message
// box, the object name of any other dialog) and closes it, so the handler that
// opened it runs to its end. The unsaved-work question is answered with
// Discard, so the command that asked goes on.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <vector>

struct CaughtBox {
    QString Name;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // The box's second part, under its text.
    QString Details = {};
};

class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher() {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, &MessageBoxCatcher::Answer);
        FTimer.start();
    }

    const std::vector<CaughtBox>& Boxes() const { return FBoxes; }
    void Clear() { FBoxes.clear(); }
    QStringList Texts() const {
        QStringList texts;
        for (const CaughtBox& box : FBoxes) {
            texts << box.Text;
        }
        return texts;
    }

private:
    void Answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        CaughtBox caught{dialog->objectName(), dialog->windowTitle(), {}, QMessageBox::NoIcon};
        if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
            caught.Text = box->text();
            caught.Icon = box->icon();
            caught.Details = box->informativeText();
        }
        FBoxes.push_back(caught);
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        if (QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr) {
            discard->click();
            return;
        }
        dialog->done(QDialog::Accepted);
    }

    QTimer FTimer;
    std::vector<CaughtBox> FBoxes;
};
