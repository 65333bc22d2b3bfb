// The main window's construction and life: the commands, menus and tool bar,
// the data area and the button panel, the first showing and the idle sizing.

#include "ui/main_window.h"

#include "ui/adapters/click_group_box.h"
#include "ui/adapters/pane_splitter.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/session_grid_model.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/grid_font_dialog.h"
#include "ui/messages.h"
#include "ui/pictures.h"
#include "ui/recent_files_menu.h"
#include "ui/text_widths.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kovrin {

namespace {

// The design font of the window: asked for by name, so that the system's
// substitute stands in for it where it is missing.
QFont DesignFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

QGroupBox* GridGroup(const char* name, StringGrid* grid, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* fill = new QVBoxLayout(group);
    fill->setContentsMargins(2, 0, 2, 2);
    fill->addWidget(grid);
    return group;
}

StringGrid* NewGrid(const char* name, SessionGridModel* model) {
    auto* grid = new StringGrid(model);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

// One half of the data area: a group filling the rest, then a splitter and a
// group of fixed width at the right edge.
void LayOutRow(QFrame* pane, QGroupBox* filling, QWidget* splitter, QGroupBox* right) {
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(filling, 1);
    row->addWidget(splitter);
    row->addWidget(right);
}

template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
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
    middle->addWidget(CreateDataPanel(), 1);
    middle->addWidget(CreateButtonPanel());
    column->addLayout(middle, 1);
    CreateStatusBar();
    column->addWidget(StatusBar);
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

void TMainWindow::CreateActions() {
    for (const Command& command : Commands()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(command.Name));
        if (command.Picture)
            action->setIcon(Picture(command.Picture));
        action->setShortcuts(KeySequences(command));
        action->setCheckable(command.Checkable);
        FActions[static_cast<std::size_t>(command.Id)] = action;
    }
}

void TMainWindow::CreateMenus() {
    std::vector<CommandId> placed;
    for (const MenuSpec& spec : Menus()) {
        // A sub-menu was made by the menu that holds it.
        QMenu* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(spec.Name));
        if (!menu)
            menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(spec.Name));
        FMenus.push_back(menu);
        for (const MenuItem& item : spec.Items) {
            if (const auto* id = std::get_if<CommandId>(&item)) {
                menu->addAction(Action(*id));
                placed.push_back(*id);
            } else if (const auto* line = std::get_if<Separator>(&item)) {
                menu->addSeparator()->setObjectName(QString::fromLatin1(line->Name));
            } else if (const auto* sub = std::get_if<SubMenu>(&item)) {
                menu->addMenu(QString())->setObjectName(QString::fromLatin1(sub->Name));
            } else {
                FRecentFiles = new RecentFilesMenu(*menu);
                // The hints switch governs the paths' tool tips as it does every hint.
                menu->installEventFilter(this);
            }
        }
    }
    // A command in no menu still answers its keys.
    for (const Command& command : Commands()) {
        if (std::find(placed.begin(), placed.end(), command.Id) == placed.end())
            addAction(Action(command.Id));
    }
}

void TMainWindow::CreateToolBar() {
    ToolBar = new QToolBar;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(24);
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setContentsMargins(3, 0, 0, 0);
    for (const ToolBarItem& item : ToolBarItems()) {
        if (!item.Command) {
            ToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(*item.Command);
        ToolBar->addAction(action);
        auto* button = static_cast<QToolButton*>(ToolBar->widgetForAction(action));
        button->setObjectName(
            QString::fromLatin1(Commands()[static_cast<std::size_t>(*item.Command)].Button));
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        if (item.Width > 0) {
            button->setFixedWidth(item.Width);
            button->setIconSize(item.PictureSize);
        }
    }
}

QWidget* TMainWindow::CreateDataPanel() {
    PnlData = new QFrame;
    PnlData->setObjectName(QStringLiteral("PnlData"));
    PnlData->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* rows = new QVBoxLayout(PnlData);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);

    using Kind = SessionGridModel::Kind;
    Session& session = *FSession;
    PnlInput = new QFrame;
    PnlInput->setObjectName(QStringLiteral("PnlInput"));
    PnlInput->setFixedHeight(DesignInputHeight);
    GridInpMatrix = NewGrid("GridInpMatrix", new SessionGridModel(session, &session, Kind::Coefficients));
    GridInpVector = NewGrid("GridInpVector", new SessionGridModel(session, &session, Kind::Constants));
    GrpInpMatrix = GridGroup("GrpInpMatrix", GridInpMatrix, PnlInput);
    GrpInpVector = GridGroup("GrpInpVector", GridInpVector, PnlInput);
    GrpInpVector->setFixedWidth(160);
    InpSplitter = new PaneSplitter(Qt::Vertical, 3, 120, GrpInpVector, PnlInput);
    InpSplitter->setObjectName(QStringLiteral("InpSplitter"));
    LayOutRow(PnlInput, GrpInpMatrix, InpSplitter, GrpInpVector);

    HSplitter = new PaneSplitter(Qt::Horizontal, 5, 100, PnlInput, PnlData);
    HSplitter->setObjectName(QStringLiteral("HSplitter"));

    PnlResult = new QFrame;
    PnlResult->setObjectName(QStringLiteral("PnlResult"));
    GridInverse = NewGrid("GridInverse", new SessionGridModel(session, nullptr, Kind::Inverse));
    GridSolution = NewGrid("GridSolution", new SessionGridModel(session, nullptr, Kind::Solution));
    GrpInverse = GridGroup("GrpInverse", GridInverse, PnlResult);
    GrpSolution = GridGroup("GrpSolution", GridSolution, PnlResult);
    GrpSolution->setFixedWidth(160);
    OutSplitter = new PaneSplitter(Qt::Vertical, 3, 120, GrpSolution, PnlResult);
    OutSplitter->setObjectName(QStringLiteral("OutSplitter"));
    LayOutRow(PnlResult, GrpInverse, OutSplitter, GrpSolution);

    rows->addWidget(PnlInput);
    rows->addWidget(HSplitter);
    rows->addWidget(PnlResult, 1);
    return PnlData;
}

QWidget* TMainWindow::CreateButtonPanel() {
    PnlButton = new QFrame;
    PnlButton->setObjectName(QStringLiteral("PnlButton"));
    PnlButton->setFixedWidth(110);
    BtnSolve = Placed(new QPushButton(Picture("solve"), QString(), PnlButton), "BtnSolve", 10, 13, 90, 30);
    BtnSolve->setDefault(true);
    GrpRowCount = Placed(new QGroupBox(PnlButton), "GrpRowCount", 2, 52, 105, 42);
    EditRowCount =
        Placed(new SpinEdit(MinOrder, MaxOrder, DefaultOrder, GrpRowCount), "EditRowCount", 32, 14, 41, 22);
    GrpNumDisplay =
        Placed(new RadioGroup(QString(), QStringList(4), PnlButton), "GrpNumDisplay", 2, 96, 105, 82);
    GrpNumDisplay->SetItemIndex(0);
    GrpPrecision = Placed(new ClickGroupBox(PnlButton), "GrpPrecision", 2, 177, 105, 42);
    EditPrecision = Placed(new SpinEdit(MinPrecision, MaxPrecision, DefaultPrecision, GrpPrecision),
                           "EditPrecision", 32, 14, 41, 22);
    GrpDigits = Placed(new ClickGroupBox(PnlButton), "GrpDigits", 2, 219, 105, 42);
    EditDigits = Placed(new SpinEdit(DesignMinDigits, DesignMaxDigits, DefaultDigits, GrpDigits),
                        "EditDigits", 32, 14, 41, 22);
    GrpDecSep = Placed(new RadioGroup(QString(), QStringList(2), PnlButton), "GrpDecSep", 2, 261, 105, 50);
    GrpDecSep->SetItemIndex(0);
    return PnlButton;
}

void TMainWindow::CreateStatusBar() {
    StatusBar = new StatusPanels(PanelCount);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFont(DesignFont("MS Sans Serif", 13));
    StatusBar->setFixedHeight(19);
    for (const int label : {PanelDeterminantLabel, PanelConditionLabel, PanelFileLabel}) {
        StatusBar->SetAlignment(label, true, false);
    }
    // The hints switch governs the warning's hint as it does every other.
    StatusBar->installEventFilter(this);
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

    for (const Command& command : Commands())
        connect(Action(command.Id), &QAction::triggered, this, command.Handler);
    connect(FRecentFiles, &RecentFilesMenu::Chosen, this, &TMainWindow::OpenRecentFile);
    connect(FSession.get(), &Session::Changed, this, &TMainWindow::ShowStepsCommands);
    connect(&FSession->UndoStack(), &QUndoStack::indexChanged, this, &TMainWindow::ShowUndoSteps);
    connect(&FSession->UndoStack(), &QUndoStack::cleanChanged, this, &TMainWindow::ShowUndoSteps);

    connect(BtnSolve, &QPushButton::clicked, this, &TMainWindow::BtnSolveClick);
    connect(EditRowCount, &SpinEdit::Changed, this, &TMainWindow::EditRowCountChange);
    connect(GrpNumDisplay, &RadioGroup::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(GrpPrecision, &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(GrpDigits, &ClickGroupBox::Clicked, this, &TMainWindow::GrpNumDisplayClick);
    connect(EditPrecision, &SpinEdit::Changed, this, &TMainWindow::EditPrecisionChange);
    connect(EditDigits, &SpinEdit::Changed, this, &TMainWindow::EditDigitsChange);
    connect(GrpDecSep, &RadioGroup::Clicked, this, &TMainWindow::GrpDecSepClick);
    StatusBar->OnDrawPanel = [this](QPainter& canvas, int panel, const QRect& area) {
        StatusBarDrawPanel(canvas, panel, area);
    };

    connect(HSplitter, &PaneSplitter::Moved, this, &TMainWindow::HSplitterMoved);
    connect(InpSplitter, &PaneSplitter::Moved, this, &TMainWindow::InpSplitterMoved);
    connect(OutSplitter, &PaneSplitter::Moved, this, &TMainWindow::OutSplitterMoved);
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
        PnlInput->setFixedHeight(*FStoredInpHeight);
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
    QSize outer(MinWindowWidth, DesignHeight);
    if (screen())
        outer = outer.boundedTo(screen()->availableGeometry().size());
    const QSize inner = outer - frame;
    if (minimumSize() != inner) {
        setMinimumSize(inner);
    }
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !FSession->HintsInForce()) {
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
