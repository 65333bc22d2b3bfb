#pragma once
// The fixture of the window tests: the real main window on a settings file in
// a fresh temporary folder of its own, and the ways a test works it as a
// user does (finding a component by its object name, typing into a cell or
// the row-count box, running a command, picking from a context menu).
//
// A test class derives from it, builds the window in its init() (or in the
// test, where the settings file must be crafted first) and calls
// TearDownWindow() in its cleanup(). A check that fails inside a helper ends
// the helper, not the test: the test's own checks then fail for the reason.

#include "tests/support/worked_example.h"

#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kovrin::test {

// The worked example's data file (WorkedExample) as bytes.
QByteArray ExampleFile();

// The component of that object name below root; a missing one ends the run,
// since every later step of the test would only fail for the same reason.
template <class T> T* Component(const QObject* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no component %s", name);
    }
    return found;
}

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray Contents(const QString& path);
// Puts bytes into a file, replacing what it held.
void Write(const QString& path, const QByteArray& bytes);

class WindowFixture : public QObject {
protected:
    // A fresh, empty temporary folder; the window's settings file goes there.
    void MakeFolder();
    // The window's setup on the folder's settings file ("kovrin.ini", none
    // there until the window first closes) with a dot and a comma as the
    // regional separators.
    WindowSetup Setup() const;
    // Builds the window, shows it and waits until it is the active one, as a
    // user first finds it.
    void ShowWindow(WindowSetup setup);
    // MakeFolder and ShowWindow on Setup, then waits for the first sizing pass.
    void ShowInFreshFolder();
    // The window first, then the folder with all the test left in it.
    void TearDownWindow();

    QString Path(const QString& name) const { return FDir->filePath(name); }
    QString Ini() const { return Path(QStringLiteral("kovrin.ini")); }

    template <class T> T* Find(const char* name) const { return Component<T>(FWindow.get(), name); }
    StringGrid* Grid(const char* name) const { return Find<StringGrid>(name); }
    QString Cell(const char* grid, int col, int row) const { return Grid(grid)->Cells(col, row); }

    // Triggers the command (QAction) of that object name.
    void Run(const char* command) const;
    // Presses Solve.
    void Solve() const;
    // Types n over the row-count box's text, as a user changes N.
    void SetOrder(int n) const;
    // Goes to a cell and types the text into its editor, key by key.
    void Type(const char* grid, int col, int row, const QString& text) const;
    // Waits until the sizing pass after a refill has run.
    void WaitForSizing() const;
    // Order n, every coefficient and constant (i, j) set to entry(i, j).
    void Fill(int n, const std::function<QString(int, int)>& entry) const;
    // The coefficients and constants, one text per row: "11 12 | 13".
    QStringList Rows() const;
    // Opens the context menu of a widget at a point and picks the item of
    // that caption.
    void PickFromMenu(QWidget* widget, QPoint point, const QString& item);
    // The same on a grid's current cell.
    void PickFromMenu(StringGrid* grid, const QString& item);

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TMainWindow> FWindow;
};

} // namespace kovrin::test
