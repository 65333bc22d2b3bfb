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
#include "ui/data_panel.h"
#include "ui/steps_window.h"
#include "ui/window_placement.h"

#include <QEvent>
#include <QFrame>
#include <QMessageBox>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <limits>
#include <vector>

namespace kovrin {

namespace {

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

// Only OK lets the window close; Cancel and the close box keep it open.
bool CloseAfterFailedWrite(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    return ExecMessageBox(box) == QMessageBox::Ok;
}

} // namespace

Settings TMainWindow::CurrentSettings() const {
    Settings placement;
    const QRect outer = FPlacement->NormalOuter();
    placement.Left = outer.left();
    placement.Top = outer.top();
    placement.Width = outer.width();
    placement.Height = outer.height();
    placement.Maximized = FPlacement->Maximized();
    // The height last set; the layout applies it later.
    placement.InpHeight = FStoredInpHeight.value_or(Data().InputHeight());
    return FSession->CurrentSettings(placement, logicalDpiY());
}

void TMainWindow::LoadSettings() {
    BusyCursor busy;
    const TIniFile file(NativePath(FSetup.SettingsFile));
    Settings defaults = CurrentSettings();
    // The window's size so far is an inner one, and its frame may already be
    // known: the design size is the outer one.
    defaults.Width = DesignWidth;
    defaults.Height = DesignHeight;
    // A position the file does not hold is left to the window manager.
    constexpr int32_t none = std::numeric_limits<int32_t>::min();
    defaults.Left = none;
    defaults.Top = none;
    Settings stored = ReadSettings(file, defaults);
    const bool hasPosition = stored.Left != none || stored.Top != none;
    stored.Left = stored.Left == none ? x() : stored.Left;
    stored.Top = stored.Top == none ? y() : stored.Top;
    FPlacement->Apply(QRect(stored.Left, stored.Top, stored.Width, stored.Height), hasPosition,
                      stored.Maximized);
    // Applied once the window has its size (FormShow), within the room the
    // window then has: a height stored on a larger screen must not make the
    // window taller than this one.
    FStoredInpHeight = std::max(0, stored.InpHeight);
    FStepsStored = !file.ReadString("Steps", "Width", "").empty();
    FStepsSettings = ReadStepsSettings(file, FStepsSettings);
    if (WndSteps) {
        WndSteps->ApplySettings(FStepsSettings);
    }
    FSession->StartUp(stored);
}

bool TMainWindow::SaveSettings() {
    QString failure;
    try {
        BusyCursor busy;
        TIniFile file(NativePath(FSetup.SettingsFile));
        std::vector<IniValue> steps;
        if (WndSteps || FStepsStored) {
            steps = StepsSettingsValues(WndSteps ? WndSteps->CurrentSettings() : FStepsSettings);
        }
        WriteSettings(file, CurrentSettings(), steps);
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    return failure.isEmpty() || CloseAfterFailedWrite(this, failure);
}

} // namespace kovrin
