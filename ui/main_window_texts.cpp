// Every text of the main window in the session's language: one writer for
// all captions, hints, titles and filters.
//
// Deliberately fixed, in no language: the grid headers (see
// SessionGridModel), the file dialogs' "(*.dat)" and "(*.*)" patterns, the
// system's text in the error box of a failed settings write and the
// refusals of the save dialog (session/save_refusal.h), which speak as the
// platform's own dialog does.

#include "ui/main_window.h"

#include "session/control_rules.h"
#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/status_panels.h"
#include "ui/grid_font_dialog.h"

#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace kovrin {

void TMainWindow::Retranslate() {
    ShowTitle();
    MnuFile->setTitle(Text(TextId::MenuFile));
    MnuEdit->setTitle(Text(TextId::MenuEdit));
    ShowUndoSteps();
    MnuOptions->setTitle(Text(TextId::MenuOptions));
    MnuOptLanguage->setTitle(Text(TextId::MenuLanguage));
    MnuHelp->setTitle(Text(TextId::MenuHelp));
    const std::pair<QAction*, TextId> captions[] = {
        {MnuFileNew, TextId::MenuFileNew},   {MnuFileOpen, TextId::MenuFileOpen},
        {MnuFileSave, TextId::MenuFileSave}, {MnuFileSaveAs, TextId::MenuFileSaveAs},
        {MnuFileExit, TextId::MenuFileExit}, {MnuOptToolBar, TextId::MenuToolBar},
        {MnuOptHints, TextId::MenuHints},    {MnuOptExact, TextId::MenuExact},
        {MnuOptFont, TextId::MenuFont},      {MnuOptLngUS, TextId::MenuEnglish},
        {MnuOptLngNL, TextId::MenuDutch},    {MnuHelpAbout, TextId::MenuAbout},
    };
    for (const auto& [action, caption] : captions) {
        action->setText(Text(caption));
    }
    // The hints of the tool-bar buttons, which show their command's tool tip.
    const std::pair<QAction*, TextId> hints[] = {
        {MnuFileNew, TextId::HintNew},      {MnuFileOpen, TextId::HintOpen},
        {MnuFileSave, TextId::HintSave},    {MnuFileExit, TextId::HintExit},
        {MnuOptHints, TextId::HintHints},   {MnuOptExact, TextId::HintExact},
        {MnuOptFont, TextId::HintFont},     {MnuHelpAbout, TextId::HintAbout},
        {MnuOptLngUS, TextId::HintEnglish}, {MnuOptLngNL, TextId::HintDutch},
    };
    for (const auto& [action, hint] : hints) {
        action->setToolTip(Text(hint));
    }
    RetranslateFileDialogs();
    if (DlgFont) {
        DlgFont->SetColorCaption(Text(TextId::FontColor));
    }
    RetranslateSteps();
    GrpInpMatrix->setTitle(Text(TextId::Coefficients));
    GrpInpVector->setTitle(Text(TextId::Constants));
    GrpInverse->setTitle(Text(TextId::InverseMatrix));
    GrpSolution->setTitle(Text(TextId::Solution));
    StatusBar->SetText(PanelDeterminantLabel, Text(TextId::DeterminantLabel));
    StatusBar->SetText(PanelConditionLabel, Text(TextId::ConditionLabel));
    ShowCondition();
    StatusBar->SetText(PanelFileLabel, Text(TextId::FileLabel));
    BtnSolve->setText(Text(TextId::Solve));
    GrpRowCount->setTitle(Text(TextId::RowCount));
    GrpNumDisplay->setTitle(Text(TextId::NumberDisplay));
    GrpNumDisplay->SetItems(
        {Text(TextId::Automatic), Text(TextId::Exponent), Text(TextId::FixedPoint), Text(TextId::Fraction)});
    GrpPrecision->setTitle(Text(TextId::Precision));
    GrpDigits->setTitle(Text(DigitsCaption(FSession->DisplayMode())));
    GrpDecSep->setTitle(Text(TextId::DecimalPoint));
    GrpDecSep->SetItems({Text(TextId::Dot), Text(TextId::Comma)});
}

void TMainWindow::RetranslateFileDialogs() {
    const QStringList filters{Text(TextId::DataFiles) + QStringLiteral(" (*.dat)"),
                              Text(TextId::AllFiles) + QStringLiteral(" (*.*)")};
    if (DlgFileOpen) {
        DlgFileOpen->setWindowTitle(Text(TextId::OpenTitle));
        DlgFileOpen->setNameFilters(filters);
    }
    if (DlgFileSave) {
        DlgFileSave->setWindowTitle(Text(TextId::SaveAsTitle));
        DlgFileSave->setNameFilters(filters);
    }
}

} // namespace kovrin
