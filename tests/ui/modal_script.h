#pragma once
// Answers the modal windows a command opens, one scripted step per window, in
// order. Each step runs from the event loop of the window it answers, so a
// step may itself open a nested window (accepting a save dialog that asks
// before replacing a file) and the next step answers that one. A window
// beyond the script is noted and rejected, so no test can hang on it.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

struct SeenWindow {
    QString Title;
    QString Text;                                 // of a message box
    QMessageBox::Icon Icon = QMessageBox::NoIcon; // of a message box
    QString FileName;                             // offered by a file dialog when it opened
    QString Directory;                            // of a file dialog when it opened
    QStringList Filters;                          // of a file dialog
    QString DefaultSuffix;                        // of a file dialog
};

class ModalScript : public QObject {
public:
    using Step = std::function<void(QDialog*)>;

    ModalScript() {
        connect(&FTimer, &QTimer::timeout, this, &ModalScript::Poll);
        FTimer.start(5);
    }

    ModalScript& Then(Step step) {
        FSteps.push_back(std::move(step));
        return *this;
    }

    // A file dialog: type the name into its name box and accept it.
    ModalScript& ChooseFile(const QString& name) {
        return Then([name](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    // Any dialog: cancel it.
    ModalScript& Cancel() {
        return Then([](QDialog* dialog) { dialog->reject(); });
    }

    // A message box: press one of its buttons.
    ModalScript& Press(QMessageBox::StandardButton button) {
        return Then([button](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY2(box, "a message box was expected");
            box->button(button)->click();
        });
    }

    bool Done() const { return FSteps.empty(); }
    const QList<SeenWindow>& Seen() const { return FSeen; }
    QStringList Texts() const {
        QStringList texts;
        for (const SeenWindow& window : FSeen)
            texts << window.Text;
        return texts;
    }
    int Unexpected() const { return FUnexpected; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (FRunning || !dialog || !dialog->isVisible())
            return;
        // Answered from the window's own loop, and only if it is still the
        // one waiting: a window closing at this moment uncovers another one
        // that may be about to close as well.
        FRunning = true;
        QPointer<QDialog> target(dialog);
        QTimer::singleShot(0, dialog, [this, target] {
            FRunning = false;
            if (target && target->isVisible() && QApplication::activeModalWidget() == target)
                Answer(target);
        });
    }

    void Answer(QDialog* dialog) {
        FSeen.append(Describe(dialog));
        if (FSteps.empty()) {
            ++FUnexpected;
            dialog->reject();
            return;
        }
        const Step step = std::move(FSteps.front());
        FSteps.pop_front();
        step(dialog);
    }

    static SeenWindow Describe(QDialog* dialog) {
        SeenWindow seen;
        seen.Title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            seen.Text = box->text();
            seen.Icon = box->icon();
        }
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            seen.FileName = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            seen.Directory = files->directory().absolutePath();
            seen.Filters = files->nameFilters();
            seen.DefaultSuffix = files->defaultSuffix();
        }
        return seen;
    }

    QTimer FTimer;
    std::deque<Step> FSteps;
    QList<SeenWindow> FSeen;
    bool FRunning = false;
    int FUnexpected = 0;
};
