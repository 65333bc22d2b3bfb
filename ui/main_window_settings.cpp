// The settings file of the main window: read into the session and the window
// once, at the first showing; written from them at every attempt to close.
//
// The window keeps its placement (position, outer size, the height of the
// input panel); the session keeps everything else. Reading reports nothing:
// what cannot be read keeps its current value. When the system refuses a
// write, the user decides in an error box whether the window closes all the
// same.

#include "ui/main_window.h"

#include "files/ini_file.h"
#include "ui/busy_cursor.h"

#include <QEvent>
#include <QFrame>
#include <QMessageBox>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace kovrin {

namespace {

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

QSize FrameSize(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

// The stored size is the outer one, frame included. A window manager frames
// the window only once it is on the screen, so until then the frame counts
// as nothing; this keeper applies the stored size again as soon as the frame
// is known, else the window would grow by its frame at every start.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget& window, QSize outer) : QObject(&window), FOuter(outer) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto& window = static_cast<QWidget&>(*watched);
            const QSize frame = FrameSize(window);
            if (!frame.isNull()) {
                window.removeEventFilter(this);
                deleteLater();
                // The minimum size was set while the frame still counted as nothing.
                window.setMinimumSize(window.minimumSize().boundedTo(FOuter - frame));
                window.resize(FOuter - frame);
            }
        }
        return false;
    }

private:
    QSize FOuter;
};

void ApplyGeometry(QWidget& window, const Settings& stored) {
    // Left alone when unchanged, so that without a settings file the window
    // keeps the place the system gives it.
    if (window.pos() != QPoint(stored.Left, stored.Top))
        window.move(stored.Left, stored.Top);
    const QSize outer(stored.Width, stored.Height);
    const QSize frame = FrameSize(window);
    if (window.size() != outer - frame)
        window.resize(outer - frame);
    if (frame.isNull())
        new OuterSizeKeeper(window, outer);
}

// Only OK lets the window close; Cancel and the close box keep it open.
bool CloseAfterFailedWrite(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

Settings MainWindow::CurrentSettings() const {
    Settings placement;
    placement.Left = x();
    placement.Top = y();
    placement.Width = frameGeometry().width();
    placement.Height = frameGeometry().height();
    // The height last set; the layout applies it later.
    placement.InpHeight = PnlInput->minimumHeight();
    return FSession->CurrentSettings(placement, logicalDpiY());
}

void MainWindow::LoadSettings() {
    BusyCursor busy;
    const TIniFile file(NativePath(FSetup.SettingsFile));
    Settings defaults = CurrentSettings();
    // The window's size so far is an inner one, and its frame may already be
    // known: the design size is the outer one.
    defaults.Width = DesignWidth;
    defaults.Height = DesignHeight;
    const Settings stored = ReadSettings(file, defaults);
    ApplyGeometry(*this, stored);
    PnlInput->setFixedHeight(std::max(0, stored.InpHeight));
    FSession->StartUp(stored);
}

bool MainWindow::SaveSettings() {
    QString failure;
    try {
        BusyCursor busy;
        TIniFile file(NativePath(FSetup.SettingsFile));
        WriteSettings(file, CurrentSettings());
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    return failure.isEmpty() || CloseAfterFailedWrite(this, failure);
}

} // namespace kovrin
