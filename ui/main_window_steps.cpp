// The main window's commands for the elimination step by step: View > Steps
// shows the Steps window (built at first use, with its stored place and
// options), File > Save steps as... writes the steps as HTML or LaTeX and
// File > Print... prints them through Qt's print dialog. Saving and printing
// are offered once an elimination belongs to the system shown.

#include "ui/main_window.h"

#include "ui/focus_return.h"
#include "ui/steps_window.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>

namespace kovrin {

namespace {

const QString HtmlSuffix = QStringLiteral("html");
const QString LatexSuffix = QStringLiteral("tex");

} // namespace

StepsWindow& TMainWindow::Steps() {
    if (!WndSteps) {
        WndSteps = new StepsWindow(*FSession, this);
        WndSteps->ApplySettings(FStepsSettings);
    }
    return *WndSteps;
}

void TMainWindow::MnuViewStepsClick() {
    StepsWindow& steps = Steps();
    if (!steps.Placed()) {
        // Beside this window, so that neither hides the other.
        const QSize frame = steps.frameGeometry().size() - steps.size();
        const QRect place =
            WindowPlacement::Beside(frameGeometry(), steps.frameGeometry().size(),
                                    StepsWindow::LeastSize + frame, screen()->availableGeometry());
        steps.move(place.topLeft());
        steps.resize(place.size() - frame);
    }
    steps.show();
    steps.raise();
    steps.activateWindow();
}

QFileDialog& TMainWindow::StepsSaveDialog() {
    if (!DlgSaveSteps) {
        DlgSaveSteps = NewFileDialog("DlgSaveSteps");
        DlgSaveSteps->setAcceptMode(QFileDialog::AcceptSave);
        DlgSaveSteps->setDefaultSuffix(HtmlSuffix);
        // The suffix follows the kind of file chosen.
        connect(DlgSaveSteps, &QFileDialog::filterSelected, DlgSaveSteps, [this](const QString& filter) {
            DlgSaveSteps->setDefaultSuffix(filter.contains(QStringLiteral("*.tex")) ? LatexSuffix
                                                                                    : HtmlSuffix);
        });
        RetranslateSteps();
    }
    return *DlgSaveSteps;
}

void TMainWindow::MnuFileSaveStepsClick() {
    Run([this] {
        QFileDialog& dialog = StepsSaveDialog();
        // The steps of a data file go beside it, under its name.
        if (const QFileInfo dataFile(FSession->FileName()); !FSession->FileName().isEmpty()) {
            dialog.setDirectory(dataFile.absolutePath());
            dialog.selectFile(dataFile.completeBaseName() + QLatin1Char('.') + dialog.defaultSuffix());
        }
        QString name;
        {
            const FocusReturn focus;
            if (dialog.exec() != QDialog::Accepted) {
                return;
            }
            name = dialog.selectedFiles().value(0);
        }
        if (!name.isEmpty() && !Steps().SaveSteps(name)) {
            ShowMessage(this, Text(TextId::Title), Text(TextId::StepsCannotSave).arg(name));
        }
    });
}

void TMainWindow::MnuFilePrintClick() {
    Run([this] {
        const FocusReturn focus;
        const PrintOutcome outcome =
            FPrinting.Print(this, QStringLiteral("DlgPrint"),
                            [this](QPagedPaintDevice& printer) { Steps().PrintSteps(printer); });
        if (outcome.Result == PrintOutcome::Kind::Unavailable) {
            ShowMessage(this, Text(TextId::Title), Text(TextId::PrintingUnavailable).arg(outcome.Reason));
        }
    });
}

void TMainWindow::ShowStepsCommands() {
    const bool available = FSession->HasElimination();
    Action(CommandId::FileSaveSteps)->setEnabled(available);
    Action(CommandId::FilePrint)->setEnabled(available);
}

void TMainWindow::RetranslateSteps() {
    if (DlgSaveSteps) {
        DlgSaveSteps->setWindowTitle(Text(TextId::MenuSaveSteps).remove(QLatin1Char('&')));
        DlgSaveSteps->setNameFilters({Text(TextId::StepsHtmlFiles) + QStringLiteral(" (*.html *.htm)"),
                                      Text(TextId::StepsLatexFiles) + QStringLiteral(" (*.tex)")});
    }
}

} // namespace kovrin
