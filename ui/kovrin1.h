#pragma once
// The main window: the equation system it holds, its four grids, the button
// panel, menus, tool bar and status bar, and the handlers that tie them to the
// state.
//
// Start-up runs when the window is first shown (FormShow); two flags gate the
// cascades that the program's own writes to controls fire: FAcceptRowCount for
// the row-count box and MainShown (kovrin0) for the refresh, control-state,
// panel-limit and sizing operations. Grid refills only mark the sizes stale;
// one sizing pass (FitGrids) follows at the next idle moment.
//
// The file commands live in kovrin1_files.cpp, the settings in settings_io.cpp.

#include "core/equation_state.h"
#include "core/number_text.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>

#include <cstdint>

class QAction;
class QButtonGroup;
class QFileDialog;
class QFrame;
class QGroupBox;
class QMenu;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;

namespace kovrin {

class ClickGroupBox;
class GridFontDialog;
class PaneSplitter;
class RadioGroup;
class SpinEdit;
class StatusPanels;
class StringGrid;
class TMainWindow;

struct Settings;

void LoadSettings(TMainWindow& window);
bool SaveSettings(TMainWindow& window);
Settings CurrentSettings(const TMainWindow& window);

class TMainWindow : public QMainWindow {
    Q_OBJECT
    friend void LoadSettings(TMainWindow& window);
    friend bool SaveSettings(TMainWindow& window);
    friend Settings CurrentSettings(const TMainWindow& window);

public:
    // The outer size at first start, frame included.
    static constexpr int DesignWidth = 807;
    static constexpr int DesignHeight = 388;

    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    const EquationState& State() const { return FState; }
    const QString& FileName() const { return FFileName; }
    FloatFormat DisplayFormat() const { return FFloatFormat; }
    bool SizesStale() const { return FSizesStale; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }
    const QFont& GridFont() const { return FGridFont; }
    const QColor& GridColor() const { return FGridColor; }

    // The dialogs are built when first used: building them costs more than
    // the rest of the window. One built late still comes up in the current
    // language.
    GridFontDialog& FontDialog();
    QFileDialog& FileOpenDialog();
    QFileDialog& FileSaveDialog();

    QString FormatValue(Extended value) const;
    void SetLanguage(uint8_t language);
    void RefreshView();
    void UpdateControls();
    void ClearSystem();
    void ShowInput();
    void ShowResult();
    void ApplyGridFont();
    void LimitPanels();
    void FitGrids();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction
    void CreateMenus();
    void CreateShortcuts();
    void CreateToolBar();
    QWidget* CreateDataPanel();
    QWidget* CreateButtonPanel();
    void CreateStatusBar();
    void CreateIdleTimer();
    QFileDialog* NewFileDialog(const char* name);
    void SetFileDialogTexts();
    void ConnectHandlers();
    QToolButton* AddSpeedButton(const char* name, const char* picture, int left, int width);
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption);

    // Lifecycle
    void FormCreate();
    void FormShow();
    void AppIdle();
    void MarkSizesStale();
    void WriteGridHeaders();
    // The header of coefficient column j at order n: only the last one lacks the plus.
    static QString MatrixColumnHeader(int j, int n);
    void UpdateMinimumSize();

    // Commands
    void BtnSolveClick();
    void MnuFileClick();
    void MnuFileNewClick();
    void MnuFileOpenClick();
    void MnuFileSaveClick();
    void MnuFileSaveAsClick();
    void MnuFileExitClick();
    void SaveData();
    void MnuOptionsClick();
    void MnuOptToolBarClick();
    void MnuOptHintsClick();
    void MnuOptFontClick();
    void DlgFontApply(const QFont& font, const QColor& color);
    void MnuOptLanguageClick();
    void MnuOptLngUSClick();
    void MnuOptLngNLClick();
    void MnuHelpClick();
    void MnuHelpAboutClick();
    void RunShortcut(void (TMainWindow::*dropDown)(), QAction* item);
    void OpenKeyPressed();
    void SaveKeyPressed();
    void ExitKeyPressed();
    void AboutKeyPressed();
    void DefaultKeyPressed();

    // Controls
    void EditRowCountChange();
    void GrpNumDisplayClick();
    void EditPrecisionChange();
    void EditDigitsChange();
    void GrpDecSepClick();
    QString GridInpMatrixGetEditText(int col, int row) const;
    QString GridInpVectorGetEditText(int col, int row) const;
    void GridInpMatrixSetEditText(int col, int row, const QString& value);
    void GridInpVectorSetEditText(int col, int row, const QString& value);
    void StoreEntry(int row, int col, const QString& value);
    void StatusBarDrawPanel(QPainter& canvas, int panel, const QRect& area);
    void HSplitterMoved();
    void InpSplitterMoved();
    void OutSplitterMoved();

    // Menus
    QMenu* MnuFile = nullptr;
    QAction* MnuFileNew = nullptr;
    QAction* MnuFileOpen = nullptr;
    QAction* MnuFileSave = nullptr;
    QAction* MnuFileSaveAs = nullptr;
    QAction* MnuFileExit = nullptr;
    QMenu* MnuOptions = nullptr;
    QAction* MnuOptToolBar = nullptr;
    QAction* MnuOptHints = nullptr;
    QAction* MnuOptFont = nullptr;
    QMenu* MnuOptLanguage = nullptr;
    QAction* MnuOptLngUS = nullptr;
    QAction* MnuOptLngNL = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuHelpAbout = nullptr;

    // Tool bar
    QFrame* ToolBar = nullptr;
    QToolButton* BtnExit = nullptr;
    QToolButton* BtnFileNew = nullptr;
    QToolButton* BtnFileOpen = nullptr;
    QToolButton* BtnFileSave = nullptr;
    QToolButton* BtnHints = nullptr;
    QToolButton* BtnFont = nullptr;
    QToolButton* BtnHelp = nullptr;
    QToolButton* BtnLngUS = nullptr;
    QToolButton* BtnLngNL = nullptr;
    QButtonGroup* LanguageButtons = nullptr;

    // Data area
    QFrame* PnlData = nullptr;
    QFrame* PnlInput = nullptr;
    QGroupBox* GrpInpMatrix = nullptr;
    StringGrid* GridInpMatrix = nullptr;
    PaneSplitter* InpSplitter = nullptr;
    QGroupBox* GrpInpVector = nullptr;
    StringGrid* GridInpVector = nullptr;
    PaneSplitter* HSplitter = nullptr;
    QFrame* PnlResult = nullptr;
    QGroupBox* GrpInverse = nullptr;
    StringGrid* GridInverse = nullptr;
    PaneSplitter* OutSplitter = nullptr;
    QGroupBox* GrpSolution = nullptr;
    StringGrid* GridSolution = nullptr;

    // Button panel
    QFrame* PnlButton = nullptr;
    QPushButton* BtnSolve = nullptr;
    QGroupBox* GrpRowCount = nullptr;
    SpinEdit* EditRowCount = nullptr;
    RadioGroup* GrpNumDisplay = nullptr;
    ClickGroupBox* GrpPrecision = nullptr;
    SpinEdit* EditPrecision = nullptr;
    ClickGroupBox* GrpDigits = nullptr;
    SpinEdit* EditDigits = nullptr;
    RadioGroup* GrpDecSep = nullptr;

    StatusPanels* StatusBar = nullptr;

    // Dialogs, null until first used
    GridFontDialog* DlgFont = nullptr;
    QFileDialog* DlgFileOpen = nullptr;
    QFileDialog* DlgFileSave = nullptr;

    // The grid font and its colour: the settings read and write them whether
    // or not the font dialog exists.
    QFont FGridFont;
    QColor FGridColor;

    QTimer* FIdleTimer = nullptr;
    bool FShowHint = true;
    bool FShown = false;

    bool FAcceptRowCount = false;
    bool FSizesStale = false;
    QString FFileName;
    EquationState FState; // FRowCount, FMatrix, FWork, FDeterminant, FSolved
    FloatFormat FFloatFormat = FloatFormat::General;
};

} // namespace kovrin
