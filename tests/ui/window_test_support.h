#pragma once
// Small helpers the window tests share: showing a window, finding a
// component by its object name, and reading and writing the files a test
// works on.

#include "ui/main_window.h"

#include "ui/adapters/spin_edit.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The worked example as a data file: coefficients 2, -1 / 0.5, 4 and
// constants 3, -0.25.
inline const QByteArray Example = "2\r\n"
                                  " 2.00000000000000E+0000\r\n"
                                  "-1.00000000000000E+0000\r\n"
                                  " 5.00000000000000E-0001\r\n"
                                  " 4.00000000000000E+0000\r\n"
                                  " 3.00000000000000E+0000\r\n"
                                  "-2.50000000000000E-0001\r\n";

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
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Builds a window, shows it and waits until it is the active one, as a user
// first finds it.
inline void ShowWindow(std::unique_ptr<kovrin::TMainWindow>& window, kovrin::WindowSetup setup) {
    window = std::make_unique<kovrin::TMainWindow>(std::move(setup));
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// A window on the settings file of a fresh folder of its own (none there
// yet: closing the window writes one), shown and active, its first sizing
// pass done.
inline void ShowInFreshFolder(std::unique_ptr<QTemporaryDir>& folder,
                              std::unique_ptr<kovrin::TMainWindow>& window) {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    ShowWindow(window, kovrin::WindowSetup{folder->filePath(QStringLiteral("kovrin.ini")), {'.', ','}});
    QTRY_VERIFY(!window->SizesStale());
}

// Types n over the row-count box's text, as a user changes N.
inline void TypeOrder(kovrin::TMainWindow& window, int n) {
    QLineEdit* box = Component<kovrin::SpinEdit>(&window, "EditRowCount")->findChild<QLineEdit*>();
    box->selectAll();
    QTest::keyClicks(box, QString::number(n));
    QCOMPARE(window.State().FRowCount, n);
}
