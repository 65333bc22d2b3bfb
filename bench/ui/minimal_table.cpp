// The yardstick for the start-up time: the smallest Qt Widgets program with one
// empty table, leaving once its window is first painted, as kovrin does with
// KOVRIN_EXIT_AFTER_SHOW=1.

#include "ui/exit_after_paint.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTableWidget table(4, 4);
    table.setWindowTitle(QStringLiteral("minimal table"));
    table.show();
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        kovrin::LeaveAfterFirstPaint(table);
    }
    return QApplication::exec();
}
