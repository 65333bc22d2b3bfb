// The main window's construction and life: the commands, menus and tool bar,
// the window composed of its panels, the first showing and the idle sizing.

#include "ui/main_window.h"
#include "ui/design_font.h"

#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/button_panel.h"
#include "ui/data_panel.h"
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
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kovrin {

namespace {} // namespace

TMainWindow::TMainWindow(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent), FSession(std::make_unique<Session>(setup.Regional)), FSetup(std::move(setup)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(ProgramIcon());
    CreateActions();
    CreateMenus();
    auto* client = new QWidget(this);
    client->setFont(DesignFont(10));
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
    for (const MenuSpec& row : Menus()) {
        // A sub-menu was made by the menu that holds it.
        QMenu* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(row.Name));
        if (!menu)
            menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(row.Name));
        FMenus.push_back(menu);
        for (const MenuItem& item : row.Items) {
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
    Data().KeepShares();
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
    // The data panel keeps its own panes' shares and limits as it resizes.
    UpdateMinimumSize();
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
    if (event->type() == QEvent::FocusIn) {
        FollowGridFocus(watched);
    }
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
