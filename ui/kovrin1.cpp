/*
 * Builds the main window in code, wires its controls to handlers and runs it from first show to
 * close. The constructor makes the menus, tool bar, grids, button panel and status bar, then
 * connects them in ConnectHandlers and ends with FormCreate. Work that needs the settings file
 * waits for the first show event, which runs FormShow. Menu items and tool buttons share handlers,
 * and grid fitting is put off to an idle timer through MarkSizesStale. Closing saves the settings
 * first and goes ahead only when that succeeds.
 */
#include "ui/kovrin1.h"

#include "texts/texts.h"
#include "ui/click_group_box.h"
#include "ui/grid_font_dialog.h"
#include "ui/kovrin0.h"
#include "ui/pane_splitter.h"
#include "ui/radio_group.h"
#include "ui/settings_io.h"
#include "ui/spin_edit.h"
#include "ui/status_panels.h"
#include "ui/string_grid.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace kovrin {

namespace {

// The design font of the window: asked for by name, so that the system's
// substitute stands in for it where it is missing.
QFont DesignFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    // Pixels rather than points, because the fixed positions and sizes given to the controls below
    // are in pixels too.
    font.setPixelSize(pixels);
    return font;
}

// Pictures come from the program's built-in resources: "door" becomes ":/kovrin/door.svg". A name
// without a resource raises no error; the icon just shows nothing.
QIcon Picture(const char* name) {
    return QIcon(QStringLiteral(":/kovrin/%1.svg").arg(QLatin1String(name)));
}

QGroupBox* GridGroup(const char* name, const char* caption, StringGrid* grid, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* fill = new QVBoxLayout(group);
    fill->setContentsMargins(2, 0, 2, 2);
    // Adding the grid to the layout makes it a child of the group, which then owns it; NewGrid
    // hands it over without a parent.
    fill->addWidget(grid);
    return group;
}

// The column count includes column 0, which holds the row headers, so a matrix grid asks for 25
// and a grid with a single column of values asks for 2.
StringGrid* NewGrid(const char* name, int colCount, bool editable) {
    auto* grid = new StringGrid(colCount, 25, editable);
    grid->setObjectName(QString::fromLatin1(name));
    // The result grids show results only: no focus, no selection, no scrolling.
    grid->setEnabled(editable);
    return grid;
}

// One half of the data area: a group filling the rest, then a splitter and a
// group of fixed width at the right edge.
void LayOutRow(QFrame* pane, QGroupBox* filling, QWidget* splitter, QGroupBox* right) {
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Only this group has a stretch factor, so it takes the extra width when the pane grows, while
    // the right-hand group keeps its fixed width.
    row->addWidget(filling, 1);
    row->addWidget(splitter);
    row->addWidget(right);
}

// Names a widget and puts it at a fixed place in its parent, outside any layout, so nothing moves
// it when fonts or captions change. Being a template, it returns the caller's own widget type and
// can wrap a new expression directly.
template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

// The order matters: the shortcuts need the menu items, ConnectHandlers needs every control and
// the idle timer, and FormCreate applies the grid font, so the font, the colour and the grids must
// be there before it.
TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Gauss-Jordan matrix elimination"));
    CreateMenus();
    CreateShortcuts();
    auto* client = new QWidget(this);
    // Child widgets inherit this font unless they set their own, as the status bar does.
    client->setFont(DesignFont("MS Sans Serif", 10));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CreateToolBar();
    column->addWidget(ToolBar);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    // The data area alone stretches; the button panel keeps its fixed width at the right.
    middle->addWidget(CreateDataPanel(), 1);
    middle->addWidget(CreateButtonPanel());
    column->addLayout(middle, 1);
    CreateStatusBar();
    column->addWidget(StatusBar);
    setCentralWidget(client);
    FGridFont = DesignFont("Courier", 13);
    FGridColor = QColor(0x00, 0x00, 0x80);
    CreateIdleTimer();
    ConnectHandlers();
    // The inner size for now: the frame is not known before the window is
    // shown, and LoadSettings makes this the outer size once it is.
    resize(DesignWidth, DesignHeight);
    FormCreate();
}

TMainWindow::~TMainWindow() = default;

// The object name is separate from the caption, so findChild still finds an item after its caption
// has been translated. The ampersand in a caption marks the letter that picks the item in an open
// menu.
QAction* TMainWindow::AddMenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void TMainWindow::CreateMenus() {
    MnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuFileNew = AddMenuItem(MnuFile, "MnuFileNew", "&New");
    MnuFileOpen = AddMenuItem(MnuFile, "MnuFileOpen", "&Open...");
    MnuFileSave = AddMenuItem(MnuFile, "MnuFileSave", "&Save");
    MnuFileSaveAs = AddMenuItem(MnuFile, "MnuFileSaveAs", "Save &As...");
    MnuFile->addSeparator()->setObjectName(QStringLiteral("N1"));
    MnuFileExit = AddMenuItem(MnuFile, "MnuFileExit", "E&xit");

    MnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    MnuOptions->setObjectName(QStringLiteral("MnuOptions"));
    MnuOptToolBar = AddMenuItem(MnuOptions, "MnuOptToolBar", "&ToolBar");
    MnuOptHints = AddMenuItem(MnuOptions, "MnuOptHints", "&Hints");
    MnuOptFont = AddMenuItem(MnuOptions, "MnuOptFont", "&Font...");
    MnuOptLanguage = MnuOptions->addMenu(QStringLiteral("&Language"));
    MnuOptLanguage->setObjectName(QStringLiteral("MnuOptLanguage"));
    MnuOptLngUS = AddMenuItem(MnuOptLanguage, "MnuOptLngUS", "&English");
    MnuOptLngNL = AddMenuItem(MnuOptLanguage, "MnuOptLngNL", "&Dutch");
    // Checkable items flip their own mark when clicked. No QActionGroup joins the two language
    // items, so checking one does not uncheck the other by itself, unlike the flag buttons on the
    // tool bar.
    for (QAction* item : {MnuOptToolBar, MnuOptHints, MnuOptLngUS, MnuOptLngNL}) {
        item->setCheckable(true);
    }
    MnuOptLngUS->setChecked(true);

    MnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuHelpAbout = AddMenuItem(MnuHelp, "MnuHelpAbout", "&About...");
}

void TMainWindow::CreateShortcuts() {
    // The keys shown in the menus act there only while a menu is open; the
    // window's own shortcuts run the drop-down handler first (RunShortcut).
    const std::pair<QAction*, QKeySequence> keys[] = {{MnuFileOpen, Qt::Key_F3},
                                                      {MnuFileSave, Qt::Key_F2},
                                                      {MnuFileExit, Qt::ALT | Qt::Key_X},
                                                      {MnuHelpAbout, Qt::Key_F1}};
    for (const auto& [item, key] : keys) {
        item->setShortcut(key);
        // With the default window context, F3 would match both the menu item and the QShortcut
        // below. Qt treats that as ambiguous and then activates neither, so the item's own
        // shortcut must stay out of the way.
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            &TMainWindow::OpenKeyPressed);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
            &TMainWindow::SaveKeyPressed);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_X), this), &QShortcut::activated, this,
            &TMainWindow::ExitKeyPressed);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TMainWindow::AboutKeyPressed);
    // Solve is the window's default button: Enter presses it from any control,
    // as in a dialog (Qt honours default buttons only inside dialogs).
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt tells the main Return key from the Enter key of the number pad, so each gets a
        // shortcut of its own.
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &TMainWindow::DefaultKeyPressed);
    }
}

// Needs ToolBar to exist already, since the button is created as its child. All buttons stand 2
// pixels from the top and are 20 high, which centres them in the bar's 24 pixels.
QToolButton* TMainWindow::AddSpeedButton(const char* name, const char* picture, int left, int width) {
    auto* button = Placed(new QToolButton(ToolBar), name, left, 2, width, 20);
    button->setIcon(Picture(picture));
    // Buttons wider than 20 pixels are the two flags, whose pictures are oblong; the others get a
    // square icon.
    button->setIconSize(width > 20 ? QSize(28, 17) : QSize(16, 16));
    button->setAutoRaise(false);
    // A click must not take the keyboard focus away from the control being used, such as a grid
    // cell.
    button->setFocusPolicy(Qt::NoFocus);
    // Sends the button's events through eventFilter, which holds back the hints while they are
    // turned off.
    button->installEventFilter(this);
    return button;
}

void TMainWindow::CreateToolBar() {
    ToolBar = new QFrame;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(24);
    // Buttons of one group touch and groups stand apart: New at 30 with width 20 meets Open at 50,
    // while Save ends at 90 and Hints starts at 95. A changed width means moving the buttons to
    // its right.
    BtnExit = AddSpeedButton("BtnExit", "door", 5, 20);
    BtnFileNew = AddSpeedButton("BtnFileNew", "page", 30, 20);
    BtnFileOpen = AddSpeedButton("BtnFileOpen", "folder", 50, 20);
    BtnFileSave = AddSpeedButton("BtnFileSave", "disk", 70, 20);
    BtnHints = AddSpeedButton("BtnHints", "bulb", 95, 20);
    BtnFont = AddSpeedButton("BtnFont", "letter", 115, 20);
    BtnHelp = AddSpeedButton("BtnHelp", "question", 141, 20);
    BtnLngUS = AddSpeedButton("BtnLngUS", "flag_uk", 165, 32);
    BtnLngNL = AddSpeedButton("BtnLngNL", "flag_nl", 197, 32);
    const char* hints[] = {"Exit", "New", "Open", "Save", "Hints", "Font", "About", "English", "Dutch"};
    QToolButton* const buttons[] = {BtnExit, BtnFileNew, BtnFileOpen, BtnFileSave, BtnHints,
                                    BtnFont, BtnHelp,    BtnLngUS,    BtnLngNL};
    // The two arrays are paired by position, so a button added to one needs its hint at the same
    // place in the other.
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i]->setToolTip(QString::fromLatin1(hints[i]));
    }
    BtnHints->setCheckable(true);
    BtnHints->setChecked(true);
    LanguageButtons = new QButtonGroup(ToolBar);
    // Exclusive means that pressing one flag releases the other, and that a click on the pressed
    // flag leaves it down.
    LanguageButtons->setExclusive(true);
    for (QToolButton* flag : {BtnLngUS, BtnLngNL}) {
        flag->setCheckable(true);
        LanguageButtons->addButton(flag);
    }
    BtnLngUS->setChecked(true);
}

QWidget* TMainWindow::CreateDataPanel() {
    // Made without a parent, like PnlInput and PnlResult below; each gets its parent when it is
    // added to a layout.
    PnlData = new QFrame;
    PnlData->setObjectName(QStringLiteral("PnlData"));
    PnlData->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* rows = new QVBoxLayout(PnlData);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);

    PnlInput = new QFrame;
    PnlInput->setObjectName(QStringLiteral("PnlInput"));
    // The input panel has a fixed height, so the height has to be set anew to resize it; the
    // layout will not do it.
    PnlInput->setFixedHeight(144);
    GridInpMatrix = NewGrid("GridInpMatrix", 25, true);
    GridInpVector = NewGrid("GridInpVector", 2, true);
    GrpInpMatrix = GridGroup("GrpInpMatrix", "Coefficients", GridInpMatrix, PnlInput);
    GrpInpVector = GridGroup("GrpInpVector", "Constants", GridInpVector, PnlInput);
    // The same starting width as GrpSolution below, so that the two right-hand groups line up.
    GrpInpVector->setFixedWidth(160);
    // The splitter is handed the group at its right, which therefore has to be created first; the
    // same goes for PnlInput and HSplitter.
    InpSplitter = new PaneSplitter(Qt::Vertical, 3, 120, GrpInpVector, PnlInput);
    InpSplitter->setObjectName(QStringLiteral("InpSplitter"));
    LayOutRow(PnlInput, GrpInpMatrix, InpSplitter, GrpInpVector);

    HSplitter = new PaneSplitter(Qt::Horizontal, 5, 100, PnlInput, PnlData);
    HSplitter->setObjectName(QStringLiteral("HSplitter"));

    PnlResult = new QFrame;
    PnlResult->setObjectName(QStringLiteral("PnlResult"));
    GridInverse = NewGrid("GridInverse", 25, false);
    GridSolution = NewGrid("GridSolution", 2, false);
    GrpInverse = GridGroup("GrpInverse", "Inverse matrix", GridInverse, PnlResult);
    GrpSolution = GridGroup("GrpSolution", "Solution", GridSolution, PnlResult);
    GrpSolution->setFixedWidth(160);
    OutSplitter = new PaneSplitter(Qt::Vertical, 3, 120, GrpSolution, PnlResult);
    OutSplitter->setObjectName(QStringLiteral("OutSplitter"));
    LayOutRow(PnlResult, GrpInverse, OutSplitter, GrpSolution);

    rows->addWidget(PnlInput);
    rows->addWidget(HSplitter);
    // The result panel takes the height that the input panel and the splitter leave.
    rows->addWidget(PnlResult, 1);
    return PnlData;
}

// Controls are placed by hand in a panel 110 pixels wide; the groups start at 2 and are 105 wide,
// so they end at 107.
QWidget* TMainWindow::CreateButtonPanel() {
    PnlButton = new QFrame;
    PnlButton->setObjectName(QStringLiteral("PnlButton"));
    PnlButton->setFixedWidth(110);
    BtnSolve = Placed(new QPushButton(Picture("solve"), QStringLiteral("Solve"), PnlButton), "BtnSolve", 10,
                      13, 90, 30);
    BtnSolve->setDefault(true);
    GrpRowCount =
        Placed(new QGroupBox(QStringLiteral("Number of Rows"), PnlButton), "GrpRowCount", 2, 52, 105, 42);
    // The 3 agrees with the row count that FormShow puts into FState.
    EditRowCount = Placed(new SpinEdit(MinOrder, MaxOrder, 3, GrpRowCount), "EditRowCount", 32, 14, 41, 22);
    GrpNumDisplay = Placed(new RadioGroup(QStringLiteral("Number Display"),
                                          {QStringLiteral("Automatic"), QStringLiteral("Exponent"),
                                           QStringLiteral("Fixed Point")},
                                          PnlButton),
                           "GrpNumDisplay", 2, 96, 105, 65);
    // Nothing is connected yet at this point, so choosing the first item here does not run
    // GrpNumDisplayClick.
    GrpNumDisplay->SetItemIndex(0);
    GrpPrecision =
        Placed(new ClickGroupBox(QStringLiteral("Precision"), PnlButton), "GrpPrecision", 2, 160, 105, 42);
    EditPrecision = Placed(new SpinEdit(1, 18, 6, GrpPrecision), "EditPrecision", 32, 14, 41, 22);
    // The tops follow from the heights above: Precision at 160 with height 42 ends where Digits
    // starts, at 202, and Digits ends where Decimal Point starts, at 244. A taller group means
    // moving those below it.
    GrpDigits = Placed(new ClickGroupBox(QStringLiteral("Digits"), PnlButton), "GrpDigits", 2, 202, 105, 42);
    EditDigits = Placed(new SpinEdit(1, 18, 4, GrpDigits), "EditDigits", 32, 14, 41, 22);
    GrpDecSep = Placed(new RadioGroup(QStringLiteral("Decimal Point"),
                                      {QStringLiteral("Dot"), QStringLiteral("Comma")}, PnlButton),
                       "GrpDecSep", 2, 244, 105, 50);
    GrpDecSep->SetItemIndex(0);
    return PnlButton;
}

void TMainWindow::CreateStatusBar() {
    StatusBar = new StatusPanels(4);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFont(DesignFont("MS Sans Serif", 13));
    StatusBar->setFixedHeight(19);
    // Panels 0 and 2 carry fixed labels; panels 1 and 3, beside them, are left without text here.
    StatusBar->SetText(0, QStringLiteral("Determinant:"));
    StatusBar->SetText(2, QStringLiteral("File:"));
    StatusBar->SetAlignment(0, true, false);
    StatusBar->SetAlignment(2, true, false);
}

void TMainWindow::CreateIdleTimer() {
    FIdleTimer = new QTimer(this);
    FIdleTimer->setSingleShot(true);
    // An interval of 0 fires as soon as the event loop has handled the events already waiting.
    // Being single-shot, the timer then stays quiet until MarkSizesStale starts it again.
    FIdleTimer->setInterval(0);
}

// The dialog is created at the first call and handed out again by later ones, which saves its cost
// at start-up and connects Applied just once. The window is its parent and so deletes it.
GridFontDialog& TMainWindow::FontDialog() {
    if (!DlgFont) {
        DlgFont = new GridFontDialog(this);
        DlgFont->setObjectName(QStringLiteral("DlgFont"));
        connect(DlgFont, &GridFontDialog::Applied, this, &TMainWindow::DlgFontApply);
    }
    return *DlgFont;
}

QFileDialog* TMainWindow::NewFileDialog(const char* name) {
    auto* dialog = new QFileDialog(this);
    dialog->setObjectName(QString::fromLatin1(name));
    // Set before the other properties, since Qt wants this option settled before the dialog is
    // configured or shown.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile also accepts a name that does not exist yet, which saving needs. Opening uses the
    // same mode, so the dialog itself does not turn down a missing file.
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

QFileDialog& TMainWindow::FileOpenDialog() {
    if (!DlgFileOpen) {
        DlgFileOpen = NewFileDialog("DlgFileOpen");
        DlgFileOpen->setAcceptMode(QFileDialog::AcceptOpen);
        // Called once DlgFileOpen is set, so that the texts can reach the new dialog.
        SetFileDialogTexts();
    }
    return *DlgFileOpen;
}

QFileDialog& TMainWindow::FileSaveDialog() {
    if (!DlgFileSave) {
        DlgFileSave = NewFileDialog("DlgFileSave");
        DlgFileSave->setAcceptMode(QFileDialog::AcceptSave);
        // Added when the typed name has no suffix: "system" becomes "system.dat", while
        // "system.txt" stays as it is.
        DlgFileSave->setDefaultSuffix(QStringLiteral("dat"));
        SetFileDialogTexts();
    }
    return *DlgFileSave;
}

// Runs after all controls have been created and given their starting values, so none of those
// settings reaches a handler. A menu's aboutToShow runs its drop-down handler just before the menu
// appears.
void TMainWindow::ConnectHandlers() {
    connect(MnuFile, &QMenu::aboutToShow, this, &TMainWindow::MnuFileClick);
    connect(MnuFileNew, &QAction::triggered, this, &TMainWindow::MnuFileNewClick);
    connect(MnuFileOpen, &QAction::triggered, this, &TMainWindow::MnuFileOpenClick);
    connect(MnuFileSave, &QAction::triggered, this, &TMainWindow::MnuFileSaveClick);
    connect(MnuFileSaveAs, &QAction::triggered, this, &TMainWindow::MnuFileSaveAsClick);
    connect(MnuFileExit, &QAction::triggered, this, &TMainWindow::MnuFileExitClick);
    connect(MnuOptions, &QMenu::aboutToShow, this, &TMainWindow::MnuOptionsClick);
    connect(MnuOptToolBar, &QAction::triggered, this, &TMainWindow::MnuOptToolBarClick);
    connect(MnuOptHints, &QAction::triggered, this, &TMainWindow::MnuOptHintsClick);
    connect(MnuOptFont, &QAction::triggered, this, &TMainWindow::MnuOptFontClick);
    connect(MnuOptLanguage, &QMenu::aboutToShow, this, &TMainWindow::MnuOptLanguageClick);
    connect(MnuOptLngUS, &QAction::triggered, this, &TMainWindow::MnuOptLngUSClick);
    connect(MnuOptLngNL, &QAction::triggered, this, &TMainWindow::MnuOptLngNLClick);
    connect(MnuHelp, &QMenu::aboutToShow, this, &TMainWindow::MnuHelpClick);
    connect(MnuHelpAbout, &QAction::triggered, this, &TMainWindow::MnuHelpAboutClick);

    // Tool buttons go straight to the handlers of the menu items, without the drop-down handler
    // that opening the menu would run first.
    connect(BtnExit, &QToolButton::clicked, this, &TMainWindow::MnuFileExitClick);
    connect(BtnFileNew, &QToolButton::clicked, this, &TMainWindow::MnuFileNewClick);
    connect(BtnFileOpen, &QToolButton::clicked, this, &TMainWindow::MnuFileOpenClick);
    connect(BtnFileSave, &QToolButton::clicked, this, &TMainWindow::MnuFileSaveClick);
    connect(BtnHints, &QToolButton::clicked, this, &TMainWindow::MnuOptHintsClick);
    connect(BtnFont, &QToolButton::clicked, this, &TMainWindow::MnuOptFontClick);
    connect(BtnHelp, &QToolButton::clicked, this, &TMainWindow::MnuHelpAboutClick);
    connect(BtnLngUS, &QToolButton::clicked, this, &TMainWindow::MnuOptLngUSClick);
    connect(BtnLngNL, &QToolButton::clicked, this, &TMainWindow::MnuOptLngNLClick);

    connect(BtnSolve, &QPushButton::clicked, this, &TMainWindow::BtnSolveClick);
    connect(EditRowCount, &SpinEdit::Changed, this, &TMainWindow::EditRowCountChange);
    // Clicks on the number display choices and on the Precision and Digits groups all end in one
    // handler.
    connect(GrpNumDisplay, &RadioGroup::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(GrpPrecision, &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(GrpDigits, &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(EditPrecision, &SpinEdit::Changed, this, &TMainWindow::EditPrecisionChange);
    connect(EditDigits, &SpinEdit::Changed, this, &TMainWindow::EditDigitsChange);
    connect(GrpDecSep, &RadioGroup::Clicked, this, &TMainWindow::GrpDecSepClick);

    // These hooks are assigned, not connected. std::bind_front fixes the window as the first
    // argument and passes on the rest, so each handler's parameters must fit what its hook
    // supplies.
    GridInpMatrix->OnGetEditText = std::bind_front(&TMainWindow::GridInpMatrixGetEditText, this);
    GridInpMatrix->OnSetEditText = std::bind_front(&TMainWindow::GridInpMatrixSetEditText, this);
    GridInpVector->OnGetEditText = std::bind_front(&TMainWindow::GridInpVectorGetEditText, this);
    GridInpVector->OnSetEditText = std::bind_front(&TMainWindow::GridInpVectorSetEditText, this);
    StatusBar->OnDrawPanel = std::bind_front(&TMainWindow::StatusBarDrawPanel, this);

    connect(HSplitter, &PaneSplitter::Moved, this, &TMainWindow::HSplitterMoved);
    connect(InpSplitter, &PaneSplitter::Moved, this, &TMainWindow::InpSplitterMoved);
    connect(OutSplitter, &PaneSplitter::Moved, this, &TMainWindow::OutSplitterMoved);
    connect(FIdleTimer, &QTimer::timeout, this, &TMainWindow::AppIdle);
}

void TMainWindow::FormCreate() {
    // A window made after another one (as in the tests) starts unshown as well.
    MainShown = false;
    GridInverse->clearSelection();
    GridSolution->clearSelection();
    TextList.clear();
    setWindowIcon(Picture("kovrin"));
    ApplyGridFont();
}

// The starting state is set before LoadSettings, which needs IniFileName filled in first. The
// language is applied after loading, and MainShown turns true only once the headers are written,
// before the system is cleared and the view drawn.
void TMainWindow::FormShow() {
    FState.FRowCount = 3;
    FState.FSolved = false;
    FAcceptRowCount = true;
    IniFileName = SettingsFileName();
    LoadSettings(*this);
    SetLanguage(Language);
    WriteGridHeaders();
    MainShown = true;
    ClearSystem();
    UpdateControls();
    RefreshView();
}

void TMainWindow::WriteGridHeaders() {
    const int n = FState.FRowCount;
    // Headers are written for every order up to MaxOrder, not just for the n in use. Only the
    // coefficient headings depend on n. For i = 2 the constants grid gets " =" and the solution
    // grid "X2=".
    for (int i = 1; i <= MaxOrder; ++i) {
        const QString number = QString::number(i);
        GridInpMatrix->SetCell(i, 0, MatrixColumnHeader(i, n));
        GridInpMatrix->SetCell(0, i, number);
        GridInpVector->SetCell(0, i, QStringLiteral(" ="));
        GridInverse->SetCell(i, 0, number);
        GridInverse->SetCell(0, i, number);
        GridSolution->SetCell(0, i, QStringLiteral("X") + number + QLatin1Char('='));
    }
}

void TMainWindow::showEvent(QShowEvent* event) {
    if (!FShown) {
        // Set before FormShow runs, so a later show event, or one arriving during the set-up, does
        // not repeat it, even if FormShow fails. Guarded reports such a failure and the window
        // still appears.
        FShown = true;
        Guarded([this] { FormShow(); });
    }
    QMainWindow::showEvent(event);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    // When SaveSettings returns false the close is refused and the window stays open.
    if (SaveSettings(*this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    UpdateMinimumSize();
    LimitPanels();
}

void TMainWindow::UpdateMinimumSize() {
    // The limit is the outer size; the frame is what the window manager adds.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A frame adding 8 pixels to the width leaves an inner minimum of 592. Before the window has a
    // frame, the difference is 0 and the full 600 applies.
    const QSize inner(600 - frame.width(), DesignHeight - frame.height());
    // setMinimumSize can enlarge the window and so lead back here through resizeEvent; the
    // comparison ends that round.
    if (minimumSize() != inner) {
        setMinimumSize(inner);
    }
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !FShowHint) {
        // Returning true stops the event here, so the hint never shows; other events go on as
        // usual.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Asks for the grids to be fitted at the next idle moment. Several calls before then share one
// timer run, so a burst of changes costs a single fit.
void TMainWindow::MarkSizesStale() {
    FSizesStale = true;
    if (!FIdleTimer->isActive()) {
        FIdleTimer->start();
    }
}

void TMainWindow::AppIdle() {
    if (FSizesStale) {
        FitGrids();
        // Cleared after the fit, so a mark made while FitGrids is running does not lead to another
        // fit.
        FSizesStale = false;
    }
}

} // namespace kovrin
