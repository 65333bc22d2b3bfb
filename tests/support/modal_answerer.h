#pragma once
// Answers the modal dialogs a test provokes, as a user would, without the
// test having to reach into the nested event loop each one runs.
//
// While it lives it watches the application for a modal QDialog being shown
// and answers it from that dialog's own event loop: with the next scripted
// step, in order, or, once the script is used up, as the answerer was told
// (fail the test, or answer as a user who wants the command to go on). A
// step may itself open a nested dialog (accepting a save dialog that asks
// before replacing a file); the next step answers that one. Every dialog
// answered is noted: class, object name, title, and what a message box or a
// file dialog showed.
//
// The test fails, with the dialog named, when a dialog appears beyond the
// script of a strict answerer, and when the answerer goes away with steps
// that no dialog came for. A dialog left open by its step is answered again
// once a dialog above it closes (a file dialog whose choice was refused). A dialog is never left open, so no
// test hangs on one. One answerer at a time: a second one while another lives ends the run.

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>

namespace kovrin::test {

struct ShownDialog {
    QString ClassName;
    QString Name; // the object name
    QString Title;
    QString Text; // of a message box
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Details;       // of a message box: its second part, under the text
    QString FileName;      // offered by a file dialog when it opened
    QString Directory;     // of a file dialog when it opened
    QStringList Filters;   // of a file dialog
    QString DefaultSuffix; // of a file dialog
};

class ModalAnswerer : public QObject {
public:
    using Step = std::function<void(QDialog*)>;

    // What a dialog gets once the script is used up.
    enum class Beyond {
        Fail,   // noted as unexpected, rejected, and the test fails
        Answer, // Discard on a question that offers it, else accepted
    };

    explicit ModalAnswerer(Beyond beyond = Beyond::Fail);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // Any dialog: run this step on it.
    ModalAnswerer& Then(Step step);
    // A file dialog: type the name into its name box and accept it.
    ModalAnswerer& ChooseFile(const QString& name);
    // Any dialog: cancel it.
    ModalAnswerer& Cancel();
    // Any dialog: close it by its title bar's button.
    ModalAnswerer& Close();
    // A message box: press one of its standard buttons.
    ModalAnswerer& Press(QMessageBox::StandardButton button);
    // Any dialog: press the button with this caption ("&" marks ignored).
    ModalAnswerer& PressText(const QString& caption);

    // No scripted step is left.
    bool Done() const { return FSteps.empty(); }
    const QList<ShownDialog>& Seen() const { return FSeen; }
    // The texts of the dialogs seen, empty for one that is no message box.
    QStringList Texts() const;
    void Clear() { FSeen.clear(); }
    // Dialogs that came beyond the script of a strict answerer.
    int Unexpected() const { return FUnexpected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(const QPointer<QDialog>& dialog);
    void AnswerBeyondTheScript(QDialog* dialog, const ShownDialog& seen);
    void AnswerUncovered();
    static ShownDialog Describe(QDialog* dialog);

    Beyond FBeyond;
    std::deque<Step> FSteps;
    QList<ShownDialog> FSeen;
    // Shown while another dialog stood above them: answered once it goes.
    QList<QPointer<QDialog>> FWaiting;
    // Answered in their present showing. One still open when a dialog above
    // it closes (a refused choice in a file dialog) takes the next step.
    QList<QPointer<QDialog>> FAnswered;
    int FUnexpected = 0;
};

} // namespace kovrin::test
