// Every text of the main window in the session's language: one writer for
// all captions, hints, titles, filters and the names screen readers say.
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
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace kovrin {

namespace {

// A caption as a screen reader says it: without the mnemonic's "&" (no
// caption shows an ampersand itself) and a dialog's "...".
QString Spoken(QString caption) {
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QStringLiteral("..."))) {
        caption.chop(3);
    }
    return caption;
}

} // namespace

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
    Buttons().SetDigitsCaption(Text(DigitsCaption(FSession->DisplayMode())));
    NameControls();
}

void TMainWindow::NameControls() {
    menuBar()->setAccessibleName(Text(TextId::AccessMenuBar));
    for (std::size_t i = 0; i < FMenus.size(); ++i)
        FMenus[i]->setAccessibleName(Spoken(Text(Menus()[i].Title)));
    ToolBar->setAccessibleName(Text(TextId::AccessToolBar));
    // The bars' own buttons for what has no room carry no command.
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (const QAction* command = button->defaultAction()) {
            button->setAccessibleName(Spoken(command->text()));
            continue;
        }
        button->setAccessibleName(Text(TextId::AccessToolBarMore));
        if (button->menu()) {
            button->menu()->setAccessibleName(Text(TextId::AccessToolBarMore));
        }
    }
    Status().setAccessibleName(Text(TextId::AccessStatusBar));
    Status().SetNames(Text(TextId::AccessDeterminant), Text(TextId::AccessCondition),
                      Text(TextId::AccessFile), Text(TextId::AccessSource));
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
