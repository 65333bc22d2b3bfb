#pragma once
// The main window: a view of one Session. It is composed of the menus, the
// tool bar and three panels that own their controls and their layout: the
// data panel (DataPanel: the four grids, views of SessionGridModel), the
// button panel (ButtonPanel: Solve and the display options) and the status
// bar (StatusLine). It hands every command and control change to the
// session and follows the session's Changed signal to show what changed.
//
// Its methods stand in main_window.cpp (construction, showing, closing, idle
// sizing), main_window_view.cpp (following the session), main_window_texts.cpp,
// main_window_commands.cpp, main_window_files.cpp, main_window_grids.cpp,
// main_window_steps.cpp and main_window_settings.cpp, as grouped below.
//
// Each command is one QAction shared by its menu item, its tool-bar button and
// its shortcut keys, built from its row of the command table
// (ui/command_table.h); Retranslate writes every caption, hint, title and
// filter of the language in force. The File menu lists the data files last
// opened or saved (RecentFilesMenu), kept in the settings file.
// Start-up runs when the window is first shown: the settings file is read
// into the session and the window. Every close
// writes the settings file; a failed write lets the user keep the window open.
// Close, New, Open and a file handed in from outside (the command line, a
// drop) first ask whether to save a system with unsaved changes; Cancel, or a
// save that fails or is cancelled, stops the command. The title shows the
// file's name and a mark for unsaved changes. The stored place and size are
// the outer ones (WindowPlacement).
// Grid refills only mark the sizes stale; one sizing pass (FitGrids) follows
// at the next idle moment.
//
// Destruction cuts every connection to the window before its children go, so
// no handler runs on a window being destroyed (a spin box losing the focus
// then still clamps its value, but tells no one).

#include "core/equation_state.h"
#include "files/settings.h"
#include "files/steps_settings.h"
#include "session/session.h"
#include "ui/about_box.h"
#include "ui/command_table.h"
#include "ui/messages.h"
#include "ui/printing/print_module.h"
#include "ui/qt_translations.h"
#include "ui/status_line.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QFileDialog;
class QMenu;
class QTimer;
class QToolBar;

namespace kovrin {

class ButtonPanel;
class DataPanel;
class GridFontDialog;
class RecentFilesMenu;
class StepsWindow;
class StringGrid;
class TextWidths;
class WindowPlacement;
struct WindowPlace;

struct WindowSetup {
    // The settings file read at the first showing and written at every close.
    QString SettingsFile;
    // The user's regional number separators, until the settings choose others.
    Separators Regional;
    LinkOpener OpenLink = DesktopLinkOpener();
    // A data file to open once the window is up (the command line's); empty for none.
    QString StartFile = {};
};

class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The status bar's panels by name (StatusLine).
    using enum StatusLine::Index;

    explicit TMainWindow(WindowSetup setup, QWidget* parent = nullptr);
    ~TMainWindow() override;

    // Every command of the window, in id order (ui/command_table.h).
    static std::span<const Command> Commands();

    Session& Model() { return *FSession; }
    const Session& Model() const { return *FSession; }
    const EquationState& State() const { return FSession->State(); }
    const QString& FileName() const { return FSession->FileName(); }
    bool ShowHint() const { return FSession->ShowHint(); }
    QColor GridColor() const;
    QFont GridQFont() const;
    QString FormatValue(Extended value) const { return FSession->FormatValue(value); }
    // True from the end of start-up on.
    bool Started() const { return FStarted; }
    bool SizesStale() const { return FSizesStale; }
    // The values the settings file receives at a close.
    Settings CurrentSettings() const;

    // The dialogs are built when first used: building them costs more than
    // the rest of the window. One built late still comes up in the current
    // language.
    GridFontDialog& FontDialog();
    QFileDialog& FileOpenDialog();
    QFileDialog& FileSaveDialog();
    TAboutBox& About();
    StepsWindow& Steps();

    // Opens a data file as Open does once its dialog has chosen it, after the
    // unsaved-work question; errors are reported as Open reports them.
    void OpenFromOutside(const QString& name);

    // Shows every value anew, then the sizing pass follows when idle.
    void RefreshView();
    void FitGrids();

    // The window's parts.
    ButtonPanel& Buttons() const { return *FButtons; }
    DataPanel& Data() const { return *FData; }
    StatusLine& Status() const { return *FStatus; }

    // The first showing reads the settings file first, so that the stored
    // place is asked for before the window manager frames the window.
    void setVisible(bool visible) override;

protected:
    // main_window.cpp, but the drops: main_window_files.cpp
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (main_window.cpp)
    QAction* Action(CommandId id) const { return FActions[static_cast<std::size_t>(id)]; }
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QFileDialog* NewFileDialog(const char* name);
    void ConnectHandlers();
    void FormShow();
    void UpdateMinimumSize();
    void MarkSizesStale();
    void AppIdle();

    // Texts (main_window_texts.cpp)
    void Retranslate();
    void RetranslateFileDialogs();
    // Every control's accessible name; the status panels' too.
    void NameControls();
    QString Text(TextId id) const { return FSession->Text(id); }

    // Following the session (main_window_view.cpp)
    void SessionChanged(Session::Changes what);
    void ShowDisplayOptions();
    void ShowSwitches();
    void ShowOrder();
    void ShowStatus();
    void ShowCondition();
    QString SourceText() const;
    // The inverse pane's caption: where exact results find A singular, it
    // says that A has no inverse.
    QString InverseCaption() const;
    void ApplyGridFont();
    void LimitPanels();
    // The widths in the grids' font, measured anew when the font changed.
    const TextWidths& GridWidths();

    // Commands (main_window_commands.cpp)
    // Runs a command; an error that ends it is reported, and the program goes on.
    template <class Body> void Run(Body&& body) {
        Guarded(this, {Text(TextId::Title), Text(TextId::CommandFailed), Text(TextId::OutOfMemory)}, body);
    }
    void BtnSolveClick();
    void MnuEditUndoClick();
    void MnuEditRedoClick();
    // The undo and redo commands name the step they would take.
    void ShowUndoSteps();
    void MnuOptToolBarClick();
    void MnuOptHintsClick();
    void MnuOptExactClick();
    // Exact results that came after the command: a system singular as typed
    // without a solution is told then.
    void ExactArrived(bool regular);
    // After a Solve or Open that found no unique solution: the box that says
    // why, unless there are infinitely many, which is no error.
    void ShowNoSolution();
    void MnuOptFontClick();
    void DlgFontApply(const QFont& font, const QColor& color);
    void MnuHelpAboutClick();
    void MnuOptLngUSClick();
    void MnuOptLngNLClick();
    void ActSolveClick();
    void EditRowCountChange();
    void GrpNumDisplayClick();
    void EditPrecisionChange();
    void EditDigitsChange();
    void GrpDecSepClick();
    void ShowText(TextId id);
    // The elimination overflowed and no exact results could be had.
    void ShowOverflow();

    // The file commands, unsaved work and files from outside (main_window_files.cpp)
    void MnuFileNewClick();
    void MnuFileOpenClick();
    void MnuFileSaveClick();
    void MnuFileSaveAsClick();
    void MnuFileExitClick();
    void OpenRecentFile(const QString& name);
    bool SaveData();
    bool SaveDataAs();
    void ShowFileError(const FileError& error);
    void ShowSaveFailure();
    void ShowOpenedCount();
    // True when the command may go on: nothing unsaved, or the user saved
    // it (successfully) or chose to discard it.
    bool MayDiscardWork();
    void OpenFile(const QString& name);
    // The file's name and a mark for unsaved changes before the program's title.
    void ShowTitle();

    // The elimination step by step (main_window_steps.cpp)
    void MnuViewStepsClick();
    void MnuFileSaveStepsClick();
    void MnuFilePrintClick();
    void ShowStepsCommands();
    QFileDialog& StepsSaveDialog();
    void RetranslateSteps();

    // Settings (main_window_settings.cpp)
    WindowPlace Place() const;
    void LoadSettings();
    bool SaveSettings();

    // Grids: the Tab order, pastes refused, the determinant's menu, the
    // marks of results that belong to an earlier input (main_window_grids.cpp)
    void SetUpGrids();
    // True (after telling the user and putting the focus there) while an
    // input cell shows a text that is no number: Solve and Save wait for it.
    bool InputTextRefused();
    void ShowStaleMarks();
    void PasteRefused(int row, int col, const QString& text);
    void PasteTooLarge(const StringGrid& grid, const Session::PasteOutcome& outcome);
    // The Edit menu's clipboard commands act on the grid that has or last
    // had the focus (the coefficients before any had it); Paste only while
    // that grid takes input.
    StringGrid& EditGrid() const;
    void FollowGridFocus(QObject* watched);
    void MnuEditCopyClick();
    void MnuEditCopyFractionsClick();
    void MnuEditPasteClick();
    void MnuEditCopySystemClick();
    void MnuEditSelectAllClick();
    void StatusBarMenu(const QPoint& point);

    std::unique_ptr<Session> FSession;
    StringGrid* FEditGrid = nullptr;
    WindowSetup FSetup;

    // Commands, by id; the menus in the order of their table
    std::array<QAction*, CommandCount> FActions{};
    std::vector<QMenu*> FMenus;
    RecentFilesMenu* FRecentFiles = nullptr;

    QToolBar* ToolBar = nullptr;

    DataPanel* FData = nullptr;
    ButtonPanel* FButtons = nullptr;
    StatusLine* FStatus = nullptr;

    // Built when first used
    GridFontDialog* DlgFont = nullptr;
    QFileDialog* DlgFileOpen = nullptr;
    QFileDialog* DlgFileSave = nullptr;
    TAboutBox* DlgAbout = nullptr;
    StepsWindow* WndSteps = nullptr;
    QFileDialog* DlgSaveSteps = nullptr;

    QTimer* FIdleTimer = nullptr;
    PrintModule FPrinting;
    std::unique_ptr<TextWidths> FGridWidths;
    bool FShown = false;
    bool FStarted = false;
    bool FSizesStale = false;

    // Qt's own dialog texts in the session's language
    QtTranslations FQtTexts;

    // Geometry as the settings file keeps it
    WindowPlacement* FPlacement = nullptr;
    // The input panel's stored height until the window is first shown.
    std::optional<int> FStoredInpHeight;
    bool FSettingsRead = false;
    // The Steps window's section: written back once the file had it or the
    // window was opened, so that a file never shows it otherwise.
    StepsSettings FStepsSettings;
    bool FStepsStored = false;
};

} // namespace kovrin
