// The commands of the main window and the changes of its controls, each
// handed to the session; the session's Changed signal brings the view up to
// date.

#include "ui/main_window.h"

#include "session/control_rules.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/button_panel.h"
#include "ui/focus_return.h"
#include "ui/grid_font_dialog.h"
#include "ui/grid_font_qt.h"
#include "ui/messages.h"

#include <QAction>
#include <QPushButton>

namespace kovrin {

void TMainWindow::ShowText(TextId id) {
    ShowMessage(this, Text(TextId::Title), Text(id));
}

void TMainWindow::BtnSolveClick() {
    Run([this] {
        if (InputTextRefused()) {
            return;
        }
        const Session::SolveAnswer answer = FSession->Solve();
        // Overflow has a report of its own, so it is tested before the general test for an
        // unsuccessful answer.
        if (answer.What == Session::SolveAnswer::Overflowed) {
            ShowOverflow();
        } else if (!answer) {
            ShowNoSolution();
        }
    });
}

void TMainWindow::ShowOverflow() {
    ShowError(this, Text(TextId::Title), Text(TextId::FloatOverflow), QString());
}

void TMainWindow::MnuEditUndoClick() {
    Run([this] { FSession->Undo(); });
}

void TMainWindow::MnuEditRedoClick() {
    Run([this] { FSession->Redo(); });
}

// Connected to the undo stack's indexChanged and cleanChanged. The captions come from the session,
// while the stack decides whether each command is enabled.
void TMainWindow::ShowUndoSteps() {
    Action(CommandId::EditUndo)->setText(FSession->UndoText());
    Action(CommandId::EditUndo)->setEnabled(FSession->UndoStack().canUndo());
    Action(CommandId::EditRedo)->setText(FSession->RedoText());
    Action(CommandId::EditRedo)->setEnabled(FSession->UndoStack().canRedo());
}

// Goes through closeEvent, so the question about unsaved work and the writing of the settings can
// still keep the window open.
void TMainWindow::MnuFileExitClick() {
    close();
}

void TMainWindow::MnuOptToolBarClick() {
    FSession->SetToolBarShown(!FSession->ToolBarShown());
}

// The new state is the opposite of the session's, not read from the action, whose check mark Qt
// has already flipped if it is checkable.
void TMainWindow::MnuOptExactClick() {
    Run([this] { FSession->SetExactEnabled(!FSession->ExactEnabled()); });
}

void TMainWindow::ExactArrived(bool regular) {
    if (!regular) {
        ShowNoSolution();
    }
}

// An empty message means there is nothing to tell, and no box appears.
void TMainWindow::ShowNoSolution() {
    const QString message = FSession->NoSolutionMessage();
    if (!message.isEmpty()) {
        ShowMessage(this, Text(TextId::Title), message);
    }
}

void TMainWindow::MnuOptHintsClick() {
    Run([this] { FSession->ToggleHints(); });
}

void TMainWindow::MnuOptFontClick() {
    Run([this] {
        // Working copies for the dialog to edit. The test below asks for the grid font again
        // instead of keeping the starting one, because Apply may have stored a new font meanwhile:
        // after applying 12 points, accepting the same 12 points stores nothing more.
        QFont font = GridQFont();
        QColor color = GridColor();
        const FocusReturn focus;
        // Unchanged, the stored font stays as it is, a face that stands in
        // for a missing one included.
        if (FontDialog().Execute(font, color) && (font != GridQFont() || color != GridColor())) {
            FSession->SetGridFont(FromQFont(font), ColorNumber(color));
        }
    });
}

// Runs while the font dialog is still open, so the grids can change before it is accepted.
void TMainWindow::DlgFontApply(const QFont& font, const QColor& color) {
    Run([this, &font, &color] { FSession->SetGridFont(FromQFont(font), ColorNumber(color)); });
}

void TMainWindow::MnuHelpAboutClick() {
    About().exec();
}

void TMainWindow::MnuOptLngUSClick() {
    Run([this] { FSession->SwitchLanguage(Language::English); });
}

void TMainWindow::MnuOptLngNLClick() {
    Run([this] { FSession->SwitchLanguage(Language::Dutch); });
}

// Clicks the real button, so the command ends in BtnSolveClick and does nothing while the button
// is disabled.
void TMainWindow::ActSolveClick() {
    Buttons().Solve()->click();
}

void TMainWindow::EditRowCountChange() {
    Run([this] { FSession->SetOrder(Buttons().RowCount()->Value()); });
}

// Shared by the radio group and the precision and digits group boxes, so the mode is read from the
// radio group whichever one was clicked.
void TMainWindow::GrpNumDisplayClick() {
    Run([this] { FSession->SetDisplayMode(Buttons().NumDisplay()->ItemIndex()); });
}

void TMainWindow::EditPrecisionChange() {
    Run([this] { FSession->SetPrecision(Buttons().Precision()->Value()); });
}

void TMainWindow::EditDigitsChange() {
    Run([this] { FSession->SetDigits(Buttons().Digits()->Value()); });
}

void TMainWindow::GrpDecSepClick() {
    Run([this] { FSession->SetDecimalSeparator(SeparatorOfItem(Buttons().DecSep()->ItemIndex())); });
}

} // namespace kovrin
