#pragma once
// The settings file read and written as a whole for the main window: the
// session's keys, the window's placement and the Steps window's section.
//
// ReadSettingsFile never fails: a missing file, section, key or unreadable
// value keeps the default, which is `current` for the session's keys and
// `steps` for the [Steps] section, and a first start's placement (no
// position, the design size, not maximised, the design input height). A
// position is there when the file holds a readable Left or Top; the one it lacks is
// then the window's current one (currentPosition). Nothing is brought into
// range here beyond a negative input height (0).
//
// WriteSettingsFile writes every key in its fixed order, then the [Steps]
// section when given and the [Recent] section when the list has one, merged
// with the list the file holds by then (RecentFiles::MergeStored), in one replacement of the file
// (WriteSettings). It returns the failure's text for the user in `language`
// ("Unable to write to " and the full path), empty when the file was
// written; nothing is thrown.

#include "files/settings.h"
#include "files/steps_settings.h"
#include "session/recent_files.h"
#include "texts/texts.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace kovrin {

// Where and how large the main window stands, as the file keeps it.
struct WindowPlace {
    // The outer position; none leaves the place to the window manager.
    std::optional<QPoint> Position;
    // The outer size of the normal window, frame included.
    QSize Size{DesignWidth, DesignHeight};
    // Shown maximised, returning to Position and Size.
    bool Maximized = false;
    // The height of the input panel, in pixels.
    int InputHeight = DesignInputHeight;

    bool operator==(const WindowPlace&) const = default;
};

struct StoredSettings {
    // Every key; the placement's keys as Place gives them.
    Settings Values;
    WindowPlace Place;
    StepsSettings Steps;
    // The file holds a [Steps] section (its Width): the section is written
    // back at a close even when the Steps window was never opened.
    bool StepsStored = false;
    RecentFiles Recent;
};

StoredSettings ReadSettingsFile(const QString& fileName, const Settings& current, const StepsSettings& steps,
                                QPoint currentPosition);

// values with its placement keys (Left to InpHeight, Maximized) from place; a
// place without a position keeps values' Left and Top.
Settings WithPlace(Settings values, const WindowPlace& place);

QString WriteSettingsFile(const QString& fileName, const Settings& values, const StepsSettings* steps,
                          const RecentFiles& recent = {}, Language language = Language::English);

} // namespace kovrin
