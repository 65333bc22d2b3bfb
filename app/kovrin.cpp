// The program block: the application, the main window and the hidden about
// box, then the message loop until the main window has closed.

#include "ui/kovrin0.h"
#include "ui/kovrin1.h"
#include "ui/kovrin2.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kovrin/kovrin.svg")));
    kovrin::ReadRegionalSeparators();
    auto mainWindow = std::make_unique<kovrin::TMainWindow>();
    kovrin::MainWindow = mainWindow.get();
    auto aboutBox = std::make_unique<kovrin::TAboutBox>(mainWindow.get());
    kovrin::AboutBox = aboutBox.get();
    mainWindow->show();
    // For timing the start-up from outside: leave at the first idle moment.
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    const int result = QApplication::exec();
    kovrin::AboutBox = nullptr;
    kovrin::MainWindow = nullptr;
    return result;
}
