// The file commands of the main window: New, Open, Save and Save As, with the
// two file dialogs and the busy cursor around every file access.

#include "ui/main_window.h"

#include "ui/busy_cursor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

// Read-only as the user sees it: no write permission for the owner, or none
// for this user.
bool ReadOnly(const QFileInfo& file) {
    return file.exists() && (!file.isWritable() || !file.permissions().testFlag(QFileDevice::WriteOwner));
}

// Why the save dialog must not return this name; empty when it may.
QString SaveRefusal(const QString& name) {
    const QFileInfo file(name);
    if (!file.absoluteDir().exists())
        return name + QStringLiteral("\nPath does not exist.\nCheck the path and try again.");
    if (ReadOnly(file))
        return name +
               QStringLiteral("\nThis file is set to read-only.\nTry again with a different file name.");
    return {};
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

void MainWindow::MnuFileNewClick() {
    Run([this] { FSession->New(); });
}

void MainWindow::MnuFileOpenClick() {
    Run([this] {
        const QString chosen = ChooseFile(FileOpenDialog(), FSession->FileName());
        if (chosen.isEmpty())
            return;
        Session::OpenResult result;
        {
            BusyCursor busy;
            result = FSession->Open(chosen);
        }
        if (result == Session::OpenResult::FormatWrong)
            ShowText(TextId::FileFormatWrong);
        else if (result == Session::OpenResult::NotSolved)
            ShowText(TextId::NoSolution);
    });
}

void MainWindow::MnuFileSaveClick() {
    SaveData();
}

void MainWindow::MnuFileSaveAsClick() {
    Run([this] {
        const QString chosen = ChooseSaveFile(FileSaveDialog(), FSession->FileName());
        if (chosen.isEmpty())
            return;
        bool saved = false;
        {
            BusyCursor busy;
            saved = FSession->SaveAs(chosen);
        }
        if (!saved)
            ShowText(TextId::CannotSave);
    });
}

void MainWindow::SaveData() {
    if (FSession->FileName().isEmpty())
        return;
    bool saved = false;
    {
        BusyCursor busy;
        saved = FSession->Save();
    }
    if (!saved)
        ShowText(TextId::CannotSave);
}

} // namespace kovrin
