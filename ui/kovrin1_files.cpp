// The file commands of the main window: New, Open, Save and Save As, with the
// two file dialogs and the busy cursor around every file access.

#include "ui/kovrin1.h"

#include "core/elimination.h"
#include "files/equation_file.h"
#include "texts/texts.h"
#include "ui/busy_cursor.h"
#include "ui/kovrin0.h"
#include "ui/status_panels.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>

#include <exception>
#include <filesystem>

namespace kovrin {

namespace {

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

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

void TMainWindow::MnuFileNewClick() {
    Guarded([this] {
        ClearSystem();
        FFileName.clear();
        Eliminate(FState);
        UpdateControls();
        RefreshView();
    });
}

void TMainWindow::MnuFileOpenClick() {
    Guarded([this] {
        const QString chosen = ChooseFile(FileOpenDialog(), FFileName);
        if (chosen.isEmpty())
            return;
        LoadResult result;
        {
            TBusyCursor busy;
            result = LoadEquationFile(NativePath(chosen), FState);
        }
        if (result != LoadResult::Loaded) {
            ShowMessage(Msg(5));
            return;
        }
        FFileName = chosen;
        Eliminate(FState);
        if (!FState.FSolved)
            ShowMessage(Msg(7));
        UpdateControls();
        RefreshView();
    });
}

void TMainWindow::MnuFileSaveClick() {
    SaveData();
}

void TMainWindow::MnuFileSaveAsClick() {
    Guarded([this] {
        const QString chosen = ChooseSaveFile(FileSaveDialog(), FFileName);
        if (chosen.isEmpty())
            return;
        FFileName = chosen;
        SaveData();
        BtnFileSave->setEnabled(true);
        StatusBar->SetText(3, FFileName);
    });
}

void TMainWindow::SaveData() {
    if (FFileName.isEmpty())
        return;
    bool saved = true;
    try {
        TBusyCursor busy;
        SaveEquationFile(NativePath(FFileName), FState);
    } catch (const std::exception&) {
        // Every failure of a save means the same to the user.
        saved = false;
    }
    if (!saved)
        ShowMessage(Msg(6));
}

} // namespace kovrin
