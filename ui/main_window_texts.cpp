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
    for (std::size_t i = 0; i < FMenus.size(); ++i)
        FMenus[i]->setTitle(Text(Menus()[i].Title));
    // A tool-bar button shows its command's tool tip: the hint where the
    // command has one.
    for (const Command& command : Commands()) {
        Action(command.Id)->setText(Text(command.Caption));
        if (command.Hint)
            Action(command.Id)->setToolTip(Text(*command.Hint));
    }
    // Undo and Redo name the step they would take.
    ShowUndoSteps();
    RetranslateFileDialogs();
    if (DlgFont) {
        DlgFont->SetColorCaption(Text(TextId::FontColor));
    }
    RetranslateSteps();
    Data().SetCaptions(Text(TextId::Coefficients), Text(TextId::Constants), InverseCaption(),
                       Text(TextId::Solution));
    Status().SetLabels(Text(TextId::DeterminantLabel), Text(TextId::ConditionLabel), Text(TextId::FileLabel));
    ShowCondition();
    Buttons().Retranslate([this](TextId id) { return Text(id); });
    Buttons().DigitsGroup()->setTitle(Text(DigitsCaption(FSession->DisplayMode())));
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
