// Every text of the main window in the session's language: one writer for
// all captions, hints, titles and filters.
//
// Deliberately fixed, in no language: the grid headers (see
// SessionGridModel), the file dialogs' "(*.dat)" and "(*.*)" patterns, the
// error box of a failed settings write (its "Error" title and the system's
// text) and the refusals of the save dialog, which speak as the platform's
// own dialog does.

#include "ui/main_window.h"

#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/button_panel.h"
#include "ui/data_panel.h"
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
    Data().SetCaptions(Text(TextId::Coefficients), Text(TextId::Constants), Text(TextId::InverseMatrix),
                       Text(TextId::Solution));
    Status().SetLabels(Text(TextId::DeterminantLabel), Text(TextId::ConditionLabel), Text(TextId::FileLabel));
    ShowCondition();
    Buttons().Retranslate([this](TextId id) { return Text(id); });
    Buttons().DigitsGroup()->setTitle(
        Text(FSession->DisplayMode() == DisplayFixedPoint ? TextId::DecimalDigits : TextId::ExponentDigits));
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
