// The settings file of the main window: read into the session and the window
// once, at the first showing; written from them at every attempt to close.
//
// The window keeps its placement (position, outer size, the height of the
// input panel); the session keeps everything else, and the file is read and
// written as a whole by settings_store. When the system refuses a write, the
// user decides in an error box whether the window closes all the same.

#include "ui/main_window.h"

#include "session/settings_store.h"
#include "ui/busy_cursor.h"
#include "ui/data_panel.h"
#include "ui/recent_files_menu.h"
#include "ui/steps_window.h"
#include "ui/window_placement.h"

#include <QFrame>
#include <QMessageBox>

namespace kovrin {

namespace {

// Only OK lets the window close; Cancel and the close box keep it open.
bool CloseAfterFailedWrite(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return ExecMessageBox(box) == QMessageBox::Ok;
}

} // namespace

WindowPlace TMainWindow::Place() const {
    const QRect outer = FPlacement->NormalOuter();
    // The height last set; the layout applies it later.
    return {outer.topLeft(), outer.size(), FPlacement->Maximized(),
            FStoredInpHeight.value_or(Data().InputHeight())};
}

Settings TMainWindow::CurrentSettings() const {
    return FSession->CurrentSettings(WithPlace(Settings{}, Place()), logicalDpiY());
}

void TMainWindow::LoadSettings() {
    BusyCursor busy;
    const StoredSettings stored =
        ReadSettingsFile(FSetup.SettingsFile, CurrentSettings(), FStepsSettings, pos());
    const WindowPlace& place = stored.Place;
    FPlacement->Apply(QRect(place.Position.value_or(pos()), place.Size), place.Position.has_value(),
                      place.Maximized);
    // Applied once the window has its size (FormShow), within the room the
    // window then has: a height stored on a larger screen must not make the
    // window taller than this one.
    FStoredInpHeight = place.InputHeight;
    FStepsStored = stored.StepsStored;
    FStepsSettings = stored.Steps;
    FRecentFiles->Replace(stored.Recent);
    if (WndSteps) {
        WndSteps->ApplySettings(FStepsSettings);
    }
    FSession->StartUp(stored.Values);
}

bool TMainWindow::SaveSettings() {
    QString failure;
    {
        BusyCursor busy;
        StepsSettings steps = FStepsSettings;
        if (WndSteps) {
            steps = WndSteps->CurrentSettings();
        }
        const bool withSteps = WndSteps || FStepsStored;
        failure = WriteSettingsFile(FSetup.SettingsFile, CurrentSettings(), withSteps ? &steps : nullptr,
                                    FRecentFiles->List(), FSession->TextLanguage());
    }
    return failure.isEmpty() || CloseAfterFailedWrite(this, Text(TextId::ErrorTitle), failure);
}

} // namespace kovrin
