/*
 * Drives a main window much as a user would, by key strokes, clicks and triggered actions, and
 * reads its state back for comparison. ShowInFreshFolder makes a temporary folder, shows a window
 * and waits for its sizes to settle; the acting methods need that window, held in FWindow. Fill
 * differs: it writes the elements straight into the model and then refreshes the view.
 * TearDownWindow ends both, window first.
 */
#include "tests/support/window_fixture.h"

#include "ui/adapters/spin_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace kovrin::test {

QByteArray ExampleFile() {
    return QByteArray(WorkedExample.data(), static_cast<qsizetype>(WorkedExample.size()));
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable file gives a text of its own, so that it can't pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void WindowFixture::MakeFolder() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

WindowSetup WindowFixture::Setup() const {
    return WindowSetup{Ini(), {'.', ','}};
}

void WindowFixture::ShowWindow(WindowSetup setup) {
    FWindow = std::make_unique<TMainWindow>(std::move(setup));
    FWindow->show();
    // A message the window shows at start (a start file's) takes the
    // activation first; the platform need not give it back when that closes.
    TMainWindow* window = FWindow.get();
    // Tried anew until the window is active; while a modal message is up, the activation is left
    // to it.
    QVERIFY(QTest::qWaitFor([window] {
        if (!QApplication::activeModalWidget() && QApplication::activeWindow() != window)
            window->activateWindow();
        return QApplication::activeWindow() == window;
    }));
}

void WindowFixture::ShowInFreshFolder() {
    MakeFolder();
    ShowWindow(Setup());
    WaitForSizing();
}

void WindowFixture::TearDownWindow() {
    // The window goes before the folder, so files it uses while closing are still there.
    FWindow.reset();
    FDir.reset();
}

void WindowFixture::Run(const char* command) const {
    Find<QAction>(command)->trigger();
}

void WindowFixture::Solve() const {
    QTest::mouseClick(Find<QPushButton>("BtnSolve"), Qt::LeftButton);
}

void WindowFixture::SetOrder(int n) const {
    QLineEdit* box = Find<SpinEdit>("EditRowCount")->findChild<QLineEdit*>();
    box->selectAll();
    // Replaces the selected old number. The keys arrive one by one, so 12 passes through 1 before
    // the state is compared.
    QTest::keyClicks(box, QString::number(n));
    QCOMPARE(FWindow->State().FRowCount, n);
}

void WindowFixture::Type(const char* grid, int col, int row, const QString& text) const {
    StringGrid* target = Grid(grid);
    target->SetCurrentCell(col, row);
    QTest::keyClicks(target->Editor(), text);
}

void WindowFixture::WaitForSizing() const {
    QTRY_VERIFY(!FWindow->SizesStale());
}

void WindowFixture::Fill(int n, const std::function<QString(int, int)>& entry) const {
    SetOrder(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            QVERIFY(FWindow->Model().SetEntry(i, j, entry(i, j)));
        }
    }
    FWindow->RefreshView();
}

QStringList WindowFixture::Rows() const {
    const EquationState& state = FWindow->State();
    QStringList rows;
    for (int i = 1; i <= state.FRowCount; ++i) {
        QStringList values;
        for (int j = 1; j <= state.FRowCount + 1; ++j) {
            values << QString::number(static_cast<double>(state.A(i, j)));
        }
        // Order 2 with the values 1, 2 and 5 in a row gives "1 2 | 5". QString::number keeps six
        // significant digits, so 1.23456789 reads 1.23457.
        values.insert(state.FRowCount, QStringLiteral("|"));
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

void WindowFixture::PickFromMenu(QWidget* widget, QPoint point, const QString& item) {
    // Set by the timer's function while sendEvent below is still inside the menu's loop. The timer
    // must be armed first, since that call returns after the menu has closed.
    bool picked = false;
    // The menu runs a loop of its own; the pick is made from there.
    QTimer::singleShot(0, this, [&picked, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                picked = true;
                action->trigger();
            }
        }
        // Closes the menu even when the item wasn't found, so that its loop ends and the check on
        // picked can report it.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    QVERIFY2(picked, qPrintable(item));
}

void WindowFixture::PickFromMenu(StringGrid* grid, const QString& item) {
    // A right click presses the mouse on the cell (its editor, where one
    // stands there) before the menu opens.
    QWidget* viewport = grid->viewport();
    const QPoint point = grid->visualRect(grid->currentIndex()).center();
    QWidget* under = viewport->childAt(point);
    QTest::mouseClick(under ? under : viewport, Qt::RightButton, {},
                      under ? under->mapFrom(viewport, point) : point);
    PickFromMenu(viewport, point, item);
}

} // namespace kovrin::test
