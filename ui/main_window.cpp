// The main window's construction and life: the commands, menus and tool bar,
// the window composed of its panels, the first showing and the idle sizing.

#include "ui/main_window.h"

#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/button_panel.h"
#include "ui/data_panel.h"
#include "ui/grid_font_dialog.h"
#include "ui/messages.h"
#include "ui/pictures.h"
#include "ui/text_widths.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace kovrin {

namespace {

// The design font of the window: asked for by name, so that the system's
// substitute stands in for it where it is missing.
QFont DesignFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TMainWindow::TMainWindow(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent), FSession(std::make_unique<Session>(setup.Regional)), FSetup(std::move(setup)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(ProgramIcon());
    CreateActions();
    CreateMenus();
    auto* client = new QWidget(this);
    client->setFont(DesignFont("MS Sans Serif", 10));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CreateToolBar();
    column->addWidget(ToolBar);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    FData = new DataPanel(*FSession);
    middle->addWidget(FData, 1);
    FButtons = new ButtonPanel;
    middle->addWidget(FButtons);
    column->addLayout(middle, 1);
    FStatus = new StatusLine;
    column->addWidget(FStatus);
    setCentralWidget(client);
    FIdleTimer = new QTimer(this);
    FIdleTimer->setSingleShot(true);
    FIdleTimer->setInterval(0);
    ConnectHandlers();
    ShowStepsCommands();
    SetUpGrids();
    // The menus show no pictures: the tool bar does. The commands are the
    // window's children, not its actions, so they are found as children.
    for (QAction* item : findChildren<QAction*>()) {
        item->setIconVisibleInMenu(false);
    }
    Retranslate();
    ApplyGridFont();
    // The inner size for now: the frame is not known before the window is
    // shown, and LoadSettings makes this the outer size once it is.
    resize(DesignWidth, DesignHeight);
    FPlacement = new WindowPlacement(*this);
    // A file dropped anywhere on the window opens; a line editor would
    // otherwise take the file's address as text.
    setAcceptDrops(true);
    for (QLineEdit* editor : findChildren<QLineEdit*>()) {
        editor->setAcceptDrops(false);
    }
}

TMainWindow::~TMainWindow() {
    // Children may still signal while they go (a spin box losing the focus
    // clamps its value): cut every connection to this window and to the
    // session first, then let the children go while the session still exists.
    FSession->disconnect(this);
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        child->disconnect(FSession.get());
    }
    delete takeCentralWidget();
}

QAction* TMainWindow::AddAction(const char* name, const char* caption) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TMainWindow::CreateActions() {
    MnuFileNew = AddAction("MnuFileNew", "&New");
    MnuFileNew->setIcon(Picture("page"));
    MnuFileNew->setShortcuts(QKeySequence::New);
    MnuFileOpen = AddAction("MnuFileOpen", "&Open...");
    MnuFileOpen->setIcon(Picture("folder"));
    // The program's own keys first (the menu shows the first), then the
    // desktop's standard ones.
    MnuFileOpen->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(QKeySequence::Open)});
    MnuFileSave = AddAction("MnuFileSave", "&Save");
    MnuFileSave->setIcon(Picture("disk"));
    MnuFileSave->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QKeySequence::Save)});
    MnuFileSaveAs = AddAction("MnuFileSaveAs", "Save &As...");
    // Not every platform theme has standard keys for these two.
    MnuFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MnuFileExit = AddAction("MnuFileExit", "E&xit");
    MnuFileExit->setIcon(Picture("door"));
    MnuFileExit->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    MnuEditUndo = AddAction("MnuEditUndo", "&Undo");
    MnuEditUndo->setShortcut(QKeySequence::Undo);
    MnuEditRedo = AddAction("MnuEditRedo", "&Redo");
    // Ctrl+Y and Ctrl+Shift+Z both, whatever the desktop's own habit; the
    // menu shows the first.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key)) {
            redoKeys << key;
        }
    }
    MnuEditRedo->setShortcuts(redoKeys);
    MnuOptToolBar = AddAction("MnuOptToolBar", "&ToolBar");
    MnuOptHints = AddAction("MnuOptHints", "&Hints");
    MnuOptHints->setIcon(Picture("bulb"));
    MnuOptExact = AddAction("MnuOptExact", "&Exact results");
    MnuOptFont = AddAction("MnuOptFont", "&Font...");
    MnuOptFont->setIcon(Picture("letter"));
    MnuOptLngUS = AddAction("MnuOptLngUS", "&English");
    MnuOptLngUS->setIcon(Picture("flag_uk"));
    MnuOptLngNL = AddAction("MnuOptLngNL", "&Dutch");
    MnuOptLngNL->setIcon(Picture("flag_nl"));
    MnuHelpAbout = AddAction("MnuHelpAbout", "&About...");
    MnuHelpAbout->setIcon(Picture("question"));
    MnuHelpAbout->setShortcut(Qt::Key_F1);
    MnuViewSteps = AddAction("MnuViewSteps", "&Steps");
    MnuViewSteps->setIcon(Picture("steps"));
    MnuViewSteps->setShortcut(Qt::Key_F4);
    MnuFileSaveSteps = AddAction("MnuFileSaveSteps", "Save s&teps as...");
    MnuFilePrint = AddAction("MnuFilePrint", "&Print...");
    for (QAction* item : {MnuOptToolBar, MnuOptHints, MnuOptExact, MnuOptLngUS, MnuOptLngNL}) {
        item->setCheckable(true);
    }
    // Solve is the window's default button: Enter presses it from any control,
    // as in a dialog (Qt honours default buttons only inside dialogs).
    ActSolve = AddAction("ActSolve", "");
    ActSolve->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(ActSolve);
}

void TMainWindow::CreateMenus() {
    MnuFile = menuBar()->addMenu(QString());
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuFile->addActions({MnuFileNew, MnuFileOpen, MnuFileSave, MnuFileSaveAs});
    MnuFile->addSeparator()->setObjectName(QStringLiteral("N2"));
    MnuFile->addActions({MnuFileSaveSteps, MnuFilePrint});
    MnuFile->addSeparator()->setObjectName(QStringLiteral("N1"));
    MnuFile->addAction(MnuFileExit);

    MnuEdit = menuBar()->addMenu(QString());
    MnuEdit->setObjectName(QStringLiteral("MnuEdit"));
    MnuEdit->addActions({MnuEditUndo, MnuEditRedo});

    MnuOptions = menuBar()->addMenu(QString());
    MnuOptions->setObjectName(QStringLiteral("MnuOptions"));
    MnuOptions->addActions({MnuOptToolBar, MnuOptHints, MnuOptExact, MnuOptFont});
    MnuOptLanguage = MnuOptions->addMenu(QString());
    MnuOptLanguage->setObjectName(QStringLiteral("MnuOptLanguage"));
    MnuOptLanguage->addActions({MnuOptLngUS, MnuOptLngNL});

    MnuView = menuBar()->addMenu(QString());
    MnuView->setObjectName(QStringLiteral("MnuView"));
    MnuView->addAction(MnuViewSteps);

    MnuHelp = menuBar()->addMenu(QString());
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuHelp->addAction(MnuHelpAbout);
}

void TMainWindow::CreateToolBar() {
    ToolBar = new QToolBar;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(24);
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setContentsMargins(3, 0, 0, 0);
    const std::pair<QAction*, const char*> buttons[] = {
        {MnuFileExit, "BtnExit"},     {nullptr, nullptr},           {MnuFileNew, "BtnFileNew"},
        {MnuFileOpen, "BtnFileOpen"}, {MnuFileSave, "BtnFileSave"}, {nullptr, nullptr},
        {MnuOptHints, "BtnHints"},    {MnuOptFont, "BtnFont"},      {MnuViewSteps, "BtnSteps"},
        {nullptr, nullptr},           {MnuHelpAbout, "BtnHelp"},    {nullptr, nullptr},
        {MnuOptLngUS, "BtnLngUS"},    {MnuOptLngNL, "BtnLngNL"}};
    for (const auto& [action, name] : buttons) {
        if (!action) {
            ToolBar->addSeparator();
            continue;
        }
        ToolBar->addAction(action);
        QWidget* button = ToolBar->widgetForAction(action);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
    }
    for (QAction* flag : {MnuOptLngUS, MnuOptLngNL}) {
        auto* button = static_cast<QToolButton*>(ToolBar->widgetForAction(flag));
        button->setFixedWidth(32);
        button->setIconSize(QSize(28, 17));
    }
}

GridFontDialog& TMainWindow::FontDialog() {
    if (!DlgFont) {
        DlgFont = new GridFontDialog(this);
        DlgFont->setObjectName(QStringLiteral("DlgFont"));
        DlgFont->SetColorCaption(Text(TextId::FontColor));
        connect(DlgFont, &GridFontDialog::Applied, this, &TMainWindow::DlgFontApply);
    }
    return *DlgFont;
}

QFileDialog* TMainWindow::NewFileDialog(const char* name) {
    auto* dialog = new QFileDialog(this);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

QFileDialog& TMainWindow::FileOpenDialog() {
    if (!DlgFileOpen) {
        DlgFileOpen = NewFileDialog("DlgFileOpen");
        DlgFileOpen->setAcceptMode(QFileDialog::AcceptOpen);
        RetranslateFileDialogs();
    }
    return *DlgFileOpen;
}

QFileDialog& TMainWindow::FileSaveDialog() {
    if (!DlgFileSave) {
        DlgFileSave = NewFileDialog("DlgFileSave");
        DlgFileSave->setAcceptMode(QFileDialog::AcceptSave);
        DlgFileSave->setDefaultSuffix(QStringLiteral("dat"));
        RetranslateFileDialogs();
    }
    return *DlgFileSave;
}

TAboutBox& TMainWindow::About() {
    if (!DlgAbout) {
        DlgAbout = new TAboutBox(*FSession, FSetup.OpenLink, this);
        DlgAbout->setObjectName(QStringLiteral("AboutBox"));
    }
    return *DlgAbout;
}

void TMainWindow::ConnectHandlers() {
    connect(FSession.get(), &Session::Changed, this, &TMainWindow::SessionChanged);
    connect(FSession.get(), &Session::ExactArrived, this, &TMainWindow::ExactArrived);

    connect(MnuFileNew, &QAction::triggered, this, &TMainWindow::MnuFileNewClick);
    connect(MnuViewSteps, &QAction::triggered, this, &TMainWindow::MnuViewStepsClick);
    connect(MnuFileSaveSteps, &QAction::triggered, this, &TMainWindow::MnuFileSaveStepsClick);
    connect(MnuFilePrint, &QAction::triggered, this, &TMainWindow::MnuFilePrintClick);
    connect(FSession.get(), &Session::Changed, this, &TMainWindow::ShowStepsCommands);
    connect(MnuFileOpen, &QAction::triggered, this, &TMainWindow::MnuFileOpenClick);
    connect(MnuFileSave, &QAction::triggered, this, &TMainWindow::MnuFileSaveClick);
    connect(MnuFileSaveAs, &QAction::triggered, this, &TMainWindow::MnuFileSaveAsClick);
    connect(MnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(MnuEditUndo, &QAction::triggered, this, &TMainWindow::MnuEditUndoClick);
    connect(MnuEditRedo, &QAction::triggered, this, &TMainWindow::MnuEditRedoClick);
    connect(&FSession->UndoStack(), &QUndoStack::indexChanged, this, &TMainWindow::ShowUndoSteps);
    connect(&FSession->UndoStack(), &QUndoStack::cleanChanged, this, &TMainWindow::ShowUndoSteps);
    connect(MnuOptToolBar, &QAction::triggered, this, &TMainWindow::MnuOptToolBarClick);
    connect(MnuOptHints, &QAction::triggered, this, &TMainWindow::MnuOptHintsClick);
    connect(MnuOptExact, &QAction::triggered, this, &TMainWindow::MnuOptExactClick);
    connect(MnuOptFont, &QAction::triggered, this, &TMainWindow::MnuOptFontClick);
    connect(MnuOptLngUS, &QAction::triggered, this,
            [this] { Run([this] { FSession->SwitchLanguage(Language::English); }); });
    connect(MnuOptLngNL, &QAction::triggered, this,
            [this] { Run([this] { FSession->SwitchLanguage(Language::Dutch); }); });
    connect(MnuHelpAbout, &QAction::triggered, this, &TMainWindow::MnuHelpAboutClick);
    connect(ActSolve, &QAction::triggered, Buttons().Solve(), &QPushButton::click);

    const ButtonPanel& buttons = Buttons();
    connect(buttons.Solve(), &QPushButton::clicked, this, &TMainWindow::BtnSolveClick);
    connect(buttons.RowCount(), &SpinEdit::Changed, this, &TMainWindow::EditRowCountChange);
    connect(buttons.NumDisplay(), &RadioGroup::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(buttons.PrecisionGroup(), &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(buttons.DigitsGroup(), &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(buttons.Precision(), &SpinEdit::Changed, this, &TMainWindow::EditPrecisionChange);
    connect(buttons.Digits(), &SpinEdit::Changed, this, &TMainWindow::EditDigitsChange);
    connect(buttons.DecSep(), &RadioGroup::Clicked, this, &TMainWindow::GrpDecSepClick);
    connect(FIdleTimer, &QTimer::timeout, this, &TMainWindow::AppIdle);
}

void TMainWindow::setVisible(bool visible) {
    if (visible && !FSettingsRead) {
        FSettingsRead = true;
        Run([this] { LoadSettings(); });
    }
    QMainWindow::setVisible(visible);
}

void TMainWindow::FormShow() {
    FStarted = true;
    // Set and bounded in one go, before the layout could widen the window for it.
    if (FStoredInpHeight) {
        Data().SetInputHeight(*FStoredInpHeight);
        FStoredInpHeight.reset();
    }
    LimitPanels();
    RefreshView();
    // Opened once the window is up, so that its messages have a window to stand on.
    if (!FSetup.StartFile.isEmpty())
        QTimer::singleShot(0, this, [this] { OpenFromOutside(FSetup.StartFile); });
}

void TMainWindow::showEvent(QShowEvent* event) {
    if (!FShown) {
        FShown = true;
        Run([this] { FormShow(); });
    }
    QMainWindow::showEvent(event);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    Run([this, &mayClose] { mayClose = MayDiscardWork(); });
    if (mayClose && SaveSettings()) {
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
    // A screen smaller than that limit would leave the window partly off it.
    QSize outer(600, DesignHeight);
    if (screen())
        outer = outer.boundedTo(screen()->availableGeometry().size());
    const QSize inner = outer - frame;
    if (minimumSize() != inner) {
        setMinimumSize(inner);
    }
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !FSession->ShowHint()) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::MarkSizesStale() {
    FSizesStale = true;
    if (!FIdleTimer->isActive()) {
        FIdleTimer->start();
    }
}

void TMainWindow::AppIdle() {
    if (FSizesStale) {
        FitGrids();
        FSizesStale = false;
    }
}

} // namespace kovrin
