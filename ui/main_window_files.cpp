// The file commands of the main window: New, Open, Save and Save As, with the
// two file dialogs and the busy cursor around every file access; the files
// opened and saved kept in the recent-files list, and opened from it; the question
// before unsaved work is lost, the title that shows it, and files handed to
// the window from outside (the command line, a drop).

#include "ui/main_window.h"

#include "session/control_rules.h"
#include "session/counted_texts.h"
#include "session/save_refusal.h"
#include "ui/busy_cursor.h"
#include "ui/focus_return.h"
#include "ui/messages.h"
#include "ui/recent_files_menu.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kovrin {

namespace {

// Shows a file dialog opened on the current file; empty when cancelled.
QString ChooseFile(QFileDialog& dialog, const QString& current) {
    if (current.isEmpty()) {
        dialog.selectFile(QString());
    } else {
        const QFileInfo file(current);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    const FocusReturn focus;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

// The save dialog refuses a missing folder and a read-only file, and then
// opens again on the refused name.
QString ChooseSaveFile(QFileDialog& dialog, const QString& current) {
    QString name = current;
    for (;;) {
        name = ChooseFile(dialog, name);
        const QString refusal = name.isEmpty() ? QString() : SaveRefusal(name);
        if (refusal.isEmpty())
            return name;
        QMessageBox::warning(&dialog, dialog.windowTitle(), refusal);
    }
}

} // namespace

void TMainWindow::MnuFileNewClick() {
    Run([this] {
        if (MayDiscardWork())
            FSession->New();
    });
}

void TMainWindow::MnuFileOpenClick() {
    Run([this] {
        if (!MayDiscardWork())
            return;
        const QString chosen = ChooseFile(FileOpenDialog(), FSession->FileName());
        if (!chosen.isEmpty())
            OpenFile(chosen);
    });
}

void TMainWindow::OpenFile(const QString& name) {
    Session::OpenResult result;
    {
        BusyCursor busy;
        result = FSession->Open(name);
    }
    if (result == Session::OpenResult::Unreadable) {
        ShowFileError(*FSession->OpenError());
        return;
    }
    if (result == Session::OpenResult::FormatWrong) {
        const auto& problem = FSession->OpenProblem();
        ShowError(this, Text(TextId::Title), Text(TextId::FileFormatWrong),
                  problem ? FileProblemText(FSession->TextLanguage(), *problem) : QString());
        return;
    }
    FRecentFiles->Add(name);
    ShowOpenedCount();
    if (result == Session::OpenResult::NotSolved)
        ShowNoSolution();
    if (result == Session::OpenResult::Overflowed)
        ShowOverflow();
}

void TMainWindow::OpenRecentFile(const QString& name) {
    Run([this, name] {
        // Asked before the unsaved-work question: a file that is gone would
        // only cost the user that answer.
        if (!QFileInfo::exists(name)) {
            FRecentFiles->Remove(name);
            ShowMessage(this, Text(TextId::Title), Text(TextId::RecentFileMissing).arg(name));
            return;
        }
        if (MayDiscardWork())
            OpenFile(name);
    });
}

void TMainWindow::ShowOpenedCount() {
    for (const QString& message : OpenedCountMessages(FSession->TextLanguage(), FSession->OpenedCount(),
                                                      FSession->State().FRowCount)) {
        ShowMessage(this, Text(TextId::Title), message);
    }
}

namespace {

// The second part of a file message: which file, and what the system said.
QString FileDetails(const Session& session, const FileError& error) {
    QString details = session.Text(TextId::FileDetails).arg(QString::fromStdString(error.Path().string()));
    if (!error.Reason().empty()) {
        details +=
            QLatin1Char('\n') + session.Text(TextId::FileReason).arg(QString::fromStdString(error.Reason()));
    }
    return details;
}

} // namespace

void TMainWindow::ShowFileError(const FileError& error) {
    TextId id = TextId::FileIoError;
    switch (error.Fault()) {
    case FileFault::NotFound:
        id = TextId::FileNotFound;
        break;
    case FileFault::AccessDenied:
        id = TextId::FileAccessDenied;
        break;
    case FileFault::InvalidName:
        id = TextId::InvalidFileName;
        break;
    case FileFault::TooManyFiles:
        id = TextId::TooManyOpenFiles;
        break;
    case FileFault::Other:
        break;
    }
    const QString text = id == TextId::FileIoError ? Text(id).arg(error.Code()) : Text(id);
    ShowError(this, Text(TextId::Title), text, FileDetails(*FSession, error));
}

void TMainWindow::ShowSaveFailure() {
    const std::optional<FileError>& error = FSession->SaveError();
    ShowMessage(this, Text(TextId::Title), Text(TextId::CannotSave),
                error ? FileDetails(*FSession, *error) : QString());
}

void TMainWindow::OpenFromOutside(const QString& name) {
    Run([this, name] {
        if (MayDiscardWork())
            OpenFile(QFileInfo(name).absoluteFilePath());
    });
}

void TMainWindow::MnuFileSaveClick() {
    SaveData();
}

void TMainWindow::MnuFileSaveAsClick() {
    Run([this] { SaveDataAs(); });
}

bool TMainWindow::SaveDataAs() {
    if (InputTextRefused())
        return false;
    const QString chosen = ChooseSaveFile(FileSaveDialog(), FSession->FileName());
    if (chosen.isEmpty())
        return false;
    bool saved = false;
    {
        BusyCursor busy;
        saved = FSession->SaveAs(chosen);
    }
    if (saved)
        FRecentFiles->Add(chosen);
    else
        ShowSaveFailure();
    return saved;
}

bool TMainWindow::SaveData() {
    if (FSession->FileName().isEmpty() || InputTextRefused())
        return false;
    bool saved = false;
    {
        BusyCursor busy;
        saved = FSession->Save();
    }
    if (saved)
        FRecentFiles->Add(FSession->FileName());
    else
        ShowSaveFailure();
    return saved;
}

bool TMainWindow::MayDiscardWork() {
    if (!FSession->Modified())
        return true;
    const WorkQuestion question{Text(TextId::Title), Text(TextId::SaveChanges), Text(TextId::ButtonSave),
                                Text(TextId::ButtonDiscard), Text(TextId::ButtonCancel)};
    switch (AskAboutWork(this, question)) {
    case WorkAnswer::Save:
        // A save that fails or whose dialog is cancelled keeps the work, and
        // with it the window as it is.
        return FSession->FileName().isEmpty() ? SaveDataAs() : SaveData();
    case WorkAnswer::Discard:
        return true;
    case WorkAnswer::Cancel:
        break;
    }
    return false;
}

void TMainWindow::ShowTitle() {
    // The platform learns the file itself (a proxy icon where it has one).
    // The title is composed rather than left to Qt's "[*]" placeholder:
    // windowTitle() would then hold the placeholder, and Qt's own form puts
    // no program title after the file's name.
    if (windowFilePath() != FSession->FileName())
        setWindowFilePath(FSession->FileName());
    const QString title = WindowTitle(FSession->FileName(), FSession->Modified(), Text(TextId::Title));
    if (windowTitle() != title)
        setWindowTitle(title);
}

namespace {

// The first local file among the dropped ones; empty when there is none.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* event) {
    const QString name = DroppedFile(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop has ended: the questions and messages of an open
    // must not run inside the drag, whose source waits for it.
    QTimer::singleShot(0, this, [this, name] { OpenFromOutside(name); });
}

} // namespace kovrin
