// The commands of the main window, the language switch and the state of the
// controls.

#include "ui/kovrin1.h"

#include "core/elimination.h"
#include "texts/texts.h"
#include "ui/click_group_box.h"
#include "ui/grid_font_dialog.h"
#include "ui/kovrin0.h"
#include "ui/kovrin2.h"
#include "ui/radio_group.h"
#include "ui/spin_edit.h"
#include "ui/status_panels.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace kovrin {

namespace {

// Carries out the menu, tool bar and shortcut commands and switches the interface language. A
// typical handler changes a piece of state, then calls UpdateControls for the buttons and panels
// and RefreshView for the grids; both return at once while MainShown is false. Where the two run
// together, UpdateControls goes first, since it sets the digits that the formatting reads.
// Captions come from numbered texts: SetLanguage writes the lasting ones, while the menu items get
// theirs in the Click handler of their menu.
QString Text(int number) {
    return QString::fromStdString(Msg(number));
}

// Position in GrpNumDisplay, counted from 0. It must stay in step with the item order that
// SetLanguage passes to SetItems.
constexpr int FixedPointItem = 2;

} // namespace

// Language and LoadTexts come first: every Text call below reads the loaded set, and
// UpdateControls compares Language to check the right button.
void TMainWindow::SetLanguage(uint8_t language) {
    Language = language;
    LoadTexts(language);
    ApplicationTitle = Text(1);
    setWindowTitle(Text(1));
    MnuFile->setTitle(Text(8));
    MnuOptions->setTitle(Text(14));
    MnuHelp->setTitle(Text(21));
    QToolButton* const buttons[] = {BtnFileNew, BtnFileOpen, BtnFileSave, BtnExit, BtnHints,
                                    BtnFont,    BtnHelp,     BtnLngUS,    BtnLngNL};
    // The array order is tied to the text numbers: BtnFileNew takes 23 and BtnLngNL, at index 8,
    // takes 31. A button inserted in the middle shifts all later hints.
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i) {
        buttons[i]->setToolTip(Text(23 + i));
    }
    SetFileDialogTexts();
    GrpInpMatrix->setTitle(Text(34));
    GrpInpVector->setTitle(Text(35));
    GrpInverse->setTitle(Text(36));
    GrpSolution->setTitle(Text(37));
    StatusBar->SetText(0, Text(38));
    StatusBar->SetText(2, Text(39));
    BtnSolve->setText(Text(40));
    GrpRowCount->setTitle(Text(41));
    GrpNumDisplay->setTitle(Text(42));
    GrpNumDisplay->SetItems({Text(43), Text(44), Text(45)});
    GrpPrecision->setTitle(Text(46));
    GrpDecSep->setTitle(Text(49));
    GrpDecSep->SetItems({Text(50), Text(51)});
    // Fills in what depends on state as well as language, such as the digits caption, which is
    // text 48 for fixed point and 47 otherwise.
    UpdateControls();
}

// A dialog that has not been built yet is still null and is skipped.
void TMainWindow::SetFileDialogTexts() {
    const QStringList filters{Text(52) + QStringLiteral(" (*.dat)"), Text(53) + QStringLiteral(" (*.*)")};
    if (DlgFileOpen) {
        DlgFileOpen->setWindowTitle(Text(32));
        DlgFileOpen->setNameFilters(filters);
    }
    if (DlgFileSave) {
        DlgFileSave->setWindowTitle(Text(33));
        DlgFileSave->setNameFilters(filters);
    }
}

void TMainWindow::UpdateControls() {
    if (!MainShown) {
        return;
    }
    BtnFileSave->setEnabled(!FFileName.isEmpty());
    BtnHints->setChecked(FShowHint);
    // Lifted for the moment: an exclusive pair refuses to raise its lowered button.
    LanguageButtons->setExclusive(false);
    BtnLngUS->setChecked(Language == LanguageEnglish);
    BtnLngNL->setChecked(Language == LanguageDutch);
    LanguageButtons->setExclusive(true);
    MnuOptLngUS->setChecked(Language == LanguageEnglish);
    MnuOptLngNL->setChecked(Language == LanguageDutch);
    const bool fixedPoint = GrpNumDisplay->ItemIndex() == FixedPointItem;
    GrpDigits->setTitle(Text(fixedPoint ? 48 : 47));
    // Fixed point takes 0 to 18 digits and starts at 4; the other formats take 1 to 3 and start at
    // 2. The range is set before the value because 4 lies outside 1 to 3. Each call puts the
    // digits back to these starting values.
    EditDigits->SetRange(fixedPoint ? 0 : 1, fixedPoint ? 18 : 3);
    EditDigits->SetValue(fixedPoint ? 4 : 2);
    GrpDecSep->SetItemIndex(DecimalSeparator == ',' ? 1 : 0);
    StatusBar->SetText(3, FFileName);
    if (FState.FSolved) {
        StatusBar->SetText(1, FormatValue(FState.FDeterminant));
    }
}

void TMainWindow::RefreshView() {
    if (!MainShown) {
        return;
    }
    // Lowered around the program's own write, so that EditRowCountChange does not take it for a
    // user's entry.
    FAcceptRowCount = false;
    EditRowCount->SetValue(FState.FRowCount);
    FAcceptRowCount = true;
    // The format must be settled before the grids are filled, because FormatValue reads
    // FFloatFormat. An index outside 0 to 2 keeps the previous format.
    switch (GrpNumDisplay->ItemIndex()) {
    case 0:
        FFloatFormat = FloatFormat::General;
        break;
    case 1:
        FFloatFormat = FloatFormat::Exponent;
        break;
    case FixedPointItem:
        FFloatFormat = FloatFormat::Number;
        break;
    default:
        break;
    }
    ShowInput();
    ShowResult();
}

void TMainWindow::BtnSolveClick() {
    Guarded([this] {
        Eliminate(FState);
        if (!FState.FSolved) {
            ShowMessage(Msg(7));
        }
        // Runs after a failed elimination too, so that ShowResult blanks the inverse, solution and
        // determinant.
        RefreshView();
    });
}

void TMainWindow::MnuFileClick() {
    MnuFileNew->setText(Text(9));
    MnuFileOpen->setText(Text(10));
    MnuFileSave->setText(Text(11));
    MnuFileSaveAs->setText(Text(12));
    MnuFileExit->setText(Text(13));
    MnuFileSave->setEnabled(!FFileName.isEmpty());
}

void TMainWindow::MnuFileExitClick() {
    close();
}

void TMainWindow::MnuOptionsClick() {
    MnuOptToolBar->setText(Text(15));
    MnuOptHints->setText(Text(16));
    MnuOptFont->setText(Text(17));
    MnuOptLanguage->setTitle(Text(18));
    // isHidden reports only an explicit hide, so the answer does not depend on whether the window
    // itself is on screen.
    const bool toolBarShown = !ToolBar->isHidden();
    MnuOptToolBar->setChecked(toolBarShown);
    MnuOptHints->setEnabled(toolBarShown);
    MnuOptHints->setChecked(toolBarShown && FShowHint);
}

void TMainWindow::MnuOptToolBarClick() {
    ToolBar->setHidden(!ToolBar->isHidden());
}

void TMainWindow::MnuOptHintsClick() {
    Guarded([this] {
        FShowHint = !FShowHint;
        UpdateControls();
    });
}

void TMainWindow::MnuOptFontClick() {
    Guarded([this] {
        if (FontDialog().Execute(FGridFont, FGridColor)) {
            ApplyGridFont();
            // Refilling the grids also marks the sizes stale, which gets the columns refitted to
            // the new font.
            RefreshView();
        }
    });
}

void TMainWindow::DlgFontApply(const QFont& font, const QColor& color) {
    Guarded([this, &font, &color] {
        FGridFont = font;
        FGridColor = color;
        ApplyGridFont();
        RefreshView();
    });
}

void TMainWindow::MnuOptLanguageClick() {
    MnuOptLngUS->setText(Text(19));
    MnuOptLngNL->setText(Text(20));
}

void TMainWindow::MnuOptLngUSClick() {
    Guarded([this] {
        // Set before SetLanguage, whose UpdateControls picks the separator item from it.
        DecimalSeparator = '.';
        SetLanguage(LanguageEnglish);
    });
}

void TMainWindow::MnuOptLngNLClick() {
    Guarded([this] {
        DecimalSeparator = ',';
        SetLanguage(LanguageDutch);
    });
}

void TMainWindow::MnuHelpClick() {
    MnuHelpAbout->setText(Text(22));
}

void TMainWindow::MnuHelpAboutClick() {
    if (AboutBox) {
        AboutBox->exec();
    }
}

// Runs the menu's own handler first, so that the enabled state is current. With no file name,
// MnuFileClick disables Save and the key then does nothing.
void TMainWindow::RunShortcut(void (TMainWindow::*dropDown)(), QAction* item) {
    (this->*dropDown)();
    if (item->isEnabled()) {
        item->trigger();
    }
}

void TMainWindow::OpenKeyPressed() {
    RunShortcut(&TMainWindow::MnuFileClick, MnuFileOpen);
}
void TMainWindow::SaveKeyPressed() {
    RunShortcut(&TMainWindow::MnuFileClick, MnuFileSave);
}
void TMainWindow::ExitKeyPressed() {
    RunShortcut(&TMainWindow::MnuFileClick, MnuFileExit);
}
void TMainWindow::AboutKeyPressed() {
    RunShortcut(&TMainWindow::MnuHelpClick, MnuHelpAbout);
}
void TMainWindow::DefaultKeyPressed() {
    // Goes through the button, so a disabled button ignores the key as well.
    BtnSolve->click();
}

void TMainWindow::GrpNumDisplayClick() {
    Guarded([this] {
        UpdateControls();
        RefreshView();
    });
}

void TMainWindow::EditPrecisionChange() {
    Guarded([this] { RefreshView(); });
}

void TMainWindow::EditDigitsChange() {
    Guarded([this] { RefreshView(); });
}

// Switches the two separators as a pair so they never coincide here: 1,234.5 becomes 1.234,5.
void TMainWindow::GrpDecSepClick() {
    Guarded([this] {
        const bool comma = GrpDecSep->ItemIndex() == 1;
        DecimalSeparator = comma ? ',' : '.';
        ThousandSeparator = comma ? '.' : ',';
        ShowInput();
        ShowResult();
    });
}

} // namespace kovrin
