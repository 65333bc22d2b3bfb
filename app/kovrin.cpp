// The program block: the application and the main window, then the message
// loop until the main window has closed.

#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_files.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(kovrin::ProgramIcon());
    kovrin::MainWindow window({kovrin::ProgramSettingsFile(), kovrin::RegionalSeparators()});
    window.show();
    // For timing the start-up from outside: leave the loop at the first idle
    // moment without closing the window, so that no settings file is written.
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    }
    return QApplication::exec();
}
