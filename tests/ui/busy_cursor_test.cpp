// The busy cursor of file access: the hourglass while a phase runs, and
// whatever was there before once it ends, also when it ends by an error.

#include "ui/busy_cursor.h"

#include <QGuiApplication>
#include <QtTest>

#include <stdexcept>

using namespace kovrin;

class BusyCursorTest : public QObject {
    Q_OBJECT

    static bool Overridden() { return QGuiApplication::overrideCursor() != nullptr; }
    static Qt::CursorShape Shape() { return QGuiApplication::overrideCursor()->shape(); }

private slots:
    void cleanup() {
        while (Overridden())
            QGuiApplication::restoreOverrideCursor();
    }

    void restoresWhatWasThere() {
        { BusyCursor busy; }
        QVERIFY(!Overridden());

        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            BusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
        }
        QCOMPARE(Shape(), Qt::CrossCursor);
        // The earlier override is put back in place, not stacked upon.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!Overridden());
    }

    void failureLeavesNoHourglass() {
        try {
            BusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
            throw std::runtime_error("file access failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!Overridden());
    }

    void nestedPhasesEachPopTheirOwn() {
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            BusyCursor outer;
            {
                BusyCursor inner;
                QCOMPARE(Shape(), Qt::WaitCursor);
            }
            // The outer phase still runs: its hourglass stays.
            QCOMPARE(Shape(), Qt::WaitCursor);
        }
        QCOMPARE(Shape(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!Overridden());
    }
};

QTEST_MAIN(BusyCursorTest)

#include "busy_cursor_test.moc"
