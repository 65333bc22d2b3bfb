// The commands of the main window and the changes of its controls, each
// handed to the session; the session's Changed signal brings the view up to
// date.

#include "ui/main_window.h"

#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/focus_return.h"
#include "ui/grid_font_dialog.h"
#include "ui/grid_font_qt.h"

namespace kovrin {

void MainWindow::ShowText(TextId id) {
    ShowMessage(this, Text(TextId::Title), Text(id));
}

void MainWindow::BtnSolveClick() {
    Run([this] {
        if (!FSession->Solve()) {
            ShowText(TextId::NoSolution);
        }
    });
}

void MainWindow::MnuOptToolBarClick() {
    FSession->SetToolBarShown(!FSession->ToolBarShown());
}

void MainWindow::MnuOptHintsClick() {
    Run([this] { FSession->ToggleHints(); });
}

void MainWindow::MnuOptFontClick() {
    Run([this] {
        QFont font = GridQFont();
        QColor color = GridColor();
        const FocusReturn focus;
        if (FontDialog().Execute(font, color)) {
            FSession->SetGridFont(FromQFont(font), ColorNumber(color));
        }
    });
}

void MainWindow::DlgFontApply(const QFont& font, const QColor& color) {
    Run([this, &font, &color] { FSession->SetGridFont(FromQFont(font), ColorNumber(color)); });
}

void MainWindow::MnuHelpAboutClick() {
    About().exec();
}

void MainWindow::EditRowCountChange() {
    Run([this] { FSession->SetOrder(EditRowCount->Value()); });
}

void MainWindow::GrpNumDisplayClick() {
    Run([this] { FSession->SetDisplayMode(GrpNumDisplay->ItemIndex()); });
}

void MainWindow::EditPrecisionChange() {
    Run([this] { FSession->SetPrecision(EditPrecision->Value()); });
}

void MainWindow::EditDigitsChange() {
    Run([this] { FSession->SetDigits(EditDigits->Value()); });
}

void MainWindow::GrpDecSepClick() {
    Run([this] { FSession->SetDecimalSeparator(GrpDecSep->ItemIndex() == 1 ? ',' : '.'); });
}

} // namespace kovrin
