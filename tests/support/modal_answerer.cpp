/*
 * Answers modal dialogs through an event filter on the whole application. A dialog's Show event
 * posts a call to Answer, which takes the next queued step or, with none left, the fallback for
 * dialogs beyond the script; its Hide event posts a call to AnswerUncovered, which returns to
 * dialogs that waited beneath or stayed open after their step. FWaiting and FAnswered carry those
 * two groups from one call to the next. A step may open a further dialog with a loop of its own,
 * so the lists and the script are updated before the step is started.
 */
#include "tests/support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

namespace kovrin::test {

namespace {

// Marks the application while an answerer lives: two would race for each
// dialog.
constexpr char AnswererProperty[] = "kovrinModalAnswerer";

QString Named(const ShownDialog& seen) {
    QString name = QStringLiteral("%1 \"%2\"").arg(seen.ClassName, seen.Title);
    if (!seen.Text.isEmpty()) {
        name += QStringLiteral(" saying \"%1\"").arg(seen.Text);
    }
    return name;
}

} // namespace

ModalAnswerer::ModalAnswerer(Beyond beyond) : FBeyond(beyond) {
    if (qApp->property(AnswererProperty).toBool()) {
        qFatal("two modal answerers at once");
    }
    qApp->setProperty(AnswererProperty, true);
    qApp->installEventFilter(this);
}

ModalAnswerer::~ModalAnswerer() {
    qApp->removeEventFilter(this);
    qApp->setProperty(AnswererProperty, false);
    // A test that has failed already gets no second message here: steps may be left over just
    // because it stopped early.
    if (!FSteps.empty() && !QTest::currentTestFailed()) {
        const QByteArray message =
            QStringLiteral("%1 scripted answer(s) left: the dialog(s) they were for never appeared")
                .arg(FSteps.size())
                .toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

ModalAnswerer& ModalAnswerer::Then(Step step) {
    FSteps.push_back(std::move(step));
    return *this;
}

ModalAnswerer& ModalAnswerer::ChooseFile(const QString& name) {
    // The name is captured by value, since the step runs after this call has returned.
    return Then([name](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY2(files, "a file dialog was expected");
        // A file the dialog selected in its list wins over a typed name:
        // selectFile clears that selection first.
        files->selectFile(name);
        // The name box is found by the object name Qt's own file dialog gives it, so the dialog
        // must be that one and not a native one.
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        dialog->accept();
    });
}

ModalAnswerer& ModalAnswerer::Cancel() {
    return Then([](QDialog* dialog) { dialog->reject(); });
}

ModalAnswerer& ModalAnswerer::Close() {
    return Then([](QDialog* dialog) { dialog->close(); });
}

ModalAnswerer& ModalAnswerer::Press(QMessageBox::StandardButton button) {
    return Then([button](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY2(box, "a message box was expected");
        QAbstractButton* pressed = box->button(button);
        QVERIFY2(pressed, "the message box lacks the button to press");
        pressed->click();
    });
}

ModalAnswerer& ModalAnswerer::PressText(const QString& caption) {
    return Then([caption](QDialog* dialog) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // "&Save" matches the caption "Save"; hidden buttons are passed over.
            if (button->isVisible() && button->text().remove(QLatin1Char('&')) == caption) {
                button->click();
                return;
            }
        }
        // Comes before QFAIL, which returns from the step: a dialog left open here would keep its
        // loop waiting.
        dialog->reject();
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" on the dialog").arg(caption)));
    });
}

QStringList ModalAnswerer::Texts() const {
    QStringList texts;
    for (const ShownDialog& seen : FSeen) {
        texts << seen.Text;
    }
    return texts;
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isModal()) {
        return false;
    }
    // Show and Hide both end the earlier showing, so a dialog object shown a second time starts as
    // unanswered.
    FAnswered.removeAll(dialog);
    if (type == QEvent::Show) {
        // Answered from the dialog's own loop, which starts only after the
        // dialog is shown: an answer given now would leave exec() waiting.
        QMetaObject::invokeMethod(
            this, [this, target = QPointer<QDialog>(dialog)] { Answer(target); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            this, [this] { AnswerUncovered(); }, Qt::QueuedConnection);
    }
    return false;
}

void ModalAnswerer::Answer(const QPointer<QDialog>& dialog) {
    // The call was queued, so the dialog may have been deleted or hidden meanwhile; the pointer is
    // null after deletion.
    if (!dialog || !dialog->isVisible()) {
        return;
    }
    // Another dialog opened above this one before its loop ran: this one is
    // answered when it is on top again.
    if (QApplication::activeModalWidget() != dialog) {
        if (!FWaiting.contains(dialog)) {
            FWaiting.append(dialog);
        }
        return;
    }
    // Noted before the step, which may change the file name or close the dialog.
    const ShownDialog seen = Describe(dialog);
    FSeen.append(seen);
    FAnswered.append(dialog);
    if (FSteps.empty()) {
        AnswerBeyondTheScript(dialog, seen);
        return;
    }
    // Taken off the script before it runs: a nested dialog is answered while this step is still
    // running and must find the following step in front.
    const Step step = std::move(FSteps.front());
    FSteps.pop_front();
    step(dialog);
}

void ModalAnswerer::AnswerBeyondTheScript(QDialog* dialog, const ShownDialog& seen) {
    if (FBeyond == Beyond::Fail) {
        ++FUnexpected;
        dialog->reject();
        const QByteArray message = (QStringLiteral("a dialog nobody expected: ") + Named(seen)).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr) {
        discard->click();
        return;
    }
    dialog->done(QDialog::Accepted);
}

void ModalAnswerer::AnswerUncovered() {
    // The list is emptied first because Answer puts a dialog that is still covered back into it
    // during this loop.
    const QList<QPointer<QDialog>> waiting = std::exchange(FWaiting, {});
    for (const QPointer<QDialog>& dialog : waiting) {
        Answer(dialog);
    }
    auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (top && top->isVisible() && FAnswered.contains(top)) {
        Answer(top);
    }
}

ShownDialog ModalAnswerer::Describe(QDialog* dialog) {
    ShownDialog seen;
    seen.ClassName = QString::fromLatin1(dialog->metaObject()->className());
    seen.Name = dialog->objectName();
    seen.Title = dialog->windowTitle();
    if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Details = box->informativeText();
    }
    if (const auto* files = qobject_cast<QFileDialog*>(dialog)) {
        seen.FileName = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        seen.Directory = files->directory().absolutePath();
        seen.Filters = files->nameFilters();
        seen.DefaultSuffix = files->defaultSuffix();
    }
    return seen;
}

} // namespace kovrin::test
