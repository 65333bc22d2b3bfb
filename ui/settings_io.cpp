#include "ui/settings_io.h"

#include "files/ini_file.h"
#include "texts/texts.h"
#include "ui/busy_cursor.h"
#include "ui/ini_path.h"
#include "ui/kovrin0.h"
#include "ui/kovrin1.h"
#include "ui/radio_group.h"
#include "ui/spin_edit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

namespace kovrin {

QString SettingsFileOverride;

namespace {

constexpr double PointsPerInch = 72.0;

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

// The stored colour is a platform colour number: red in the low byte, then
// green and blue.
int32_t ColorNumber(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// A negative number names one of the platform's system colours, which the
// grids cannot take: the colour stays as it was.
QColor ColorFromNumber(int32_t number, const QColor& current) {
    if (number < 0)
        return current;
    return QColor(number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF);
}

// The design font is held in pixels; the file keeps points.
int32_t PointSize(const QFont& font, int dotsPerInch) {
    if (font.pointSizeF() > 0)
        return static_cast<int32_t>(std::lround(font.pointSizeF()));
    return static_cast<int32_t>(std::lround(font.pixelSize() * PointsPerInch / dotsPerInch));
}

// A negative size is a character height in pixels; zero keeps the size.
void SetFontSize(QFont& font, int32_t size) {
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        font.setPixelSize(-size);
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

void ApplyFont(QFont& font, QColor& color, const Settings& stored) {
    font.setFamily(QString::fromStdString(stored.FontName));
    SetFontSize(font, stored.FontSize);
    color = ColorFromNumber(stored.FontColor, color);
    font.setBold(stored.FontBold);
    font.setItalic(stored.FontItalic);
    font.setUnderline(false);
    font.setStrikeOut(false);
}

// Only OK lets the window close; Cancel and the close box keep it open.
bool CloseAfterFailedWrite(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

QString SettingsFileName() {
    if (!SettingsFileOverride.isEmpty())
        return SettingsFileOverride;
    const auto program = NativePath(QCoreApplication::applicationFilePath());
    return QString::fromStdString(IniFileNameFor(program).string());
}

Settings CurrentSettings(const TMainWindow& window) {
    Settings current;
    current.Left = window.x();
    current.Top = window.y();
    current.Width = window.frameGeometry().width();
    current.Height = window.frameGeometry().height();
    // The height last set; the layout applies it later.
    current.InpHeight = window.PnlInput->minimumHeight();
    const QFont& font = window.FGridFont;
    current.FontName = font.family().toStdString();
    current.FontSize = PointSize(font, window.logicalDpiY());
    current.FontColor = ColorNumber(window.FGridColor);
    current.FontBold = font.bold();
    current.FontItalic = font.italic();
    current.Toolbar = !window.ToolBar->isHidden();
    current.Hints = window.ShowHint();
    current.Language = Language;
    current.RowCount = window.EditRowCount->Value();
    current.NumDispl = window.GrpNumDisplay->ItemIndex();
    current.Precision = window.EditPrecision->Value();
    current.Digits = window.EditDigits->Value();
    current.DecSep = DecimalSeparator;
    return current;
}

void LoadSettings(TMainWindow& window) {
    TBusyCursor busy;
    const TIniFile file(NativePath(IniFileName));
    Settings defaults = CurrentSettings(window);
    // The window's size so far is an inner one, and its frame may already be
    // known: the design size is the outer one.
    defaults.Width = TMainWindow::DesignWidth;
    defaults.Height = TMainWindow::DesignHeight;
    const Settings stored = ReadSettings(file, defaults);

    // The order matters: the row-count box, the display group and the two
    // number boxes fire their handlers as they take their values.
    ApplyGeometry(window, stored);
    window.PnlInput->setFixedHeight(std::max(0, stored.InpHeight));
    ApplyFont(window.FGridFont, window.FGridColor, stored);
    window.ApplyGridFont();
    window.ToolBar->setHidden(!stored.Toolbar);
    window.SetShowHint(stored.Hints);
    Language = static_cast<uint8_t>(stored.Language);
    window.EditRowCount->SetValue(stored.RowCount);
    window.GrpNumDisplay->SetItemIndex(stored.NumDispl);
    window.EditPrecision->SetValue(stored.Precision);
    window.EditDigits->SetValue(stored.Digits);
    DecimalSeparator = stored.DecSep;
}

bool SaveSettings(TMainWindow& window) {
    QString failure;
    try {
        TBusyCursor busy;
        TIniFile file(NativePath(IniFileName));
        WriteSettings(file, CurrentSettings(window));
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    return failure.isEmpty() || CloseAfterFailedWrite(&window, failure);
}

} // namespace kovrin
