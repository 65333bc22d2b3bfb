// The yardstick for the start-up time: the smallest Qt Widgets program with one
// empty table, leaving at its first idle moment like kovrin does with
// KOVRIN_EXIT_AFTER_SHOW=1.

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTableWidget table(4, 4);
    table.setWindowTitle(QStringLiteral("minimal table"));
    table.show();
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
