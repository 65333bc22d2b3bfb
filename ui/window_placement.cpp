#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace kovrin {

namespace {

QSize FrameSize(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

QRect AvailableArea(const QRect& outer, bool hasPosition, const QWidget& window) {
    QScreen* screen = hasPosition ? QGuiApplication::screenAt(outer.center()) : nullptr;
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : outer;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), FWindow(window) {
    FNormalOuter = window.frameGeometry();
    FEarlierOuter = FNormalOuter;
    window.installEventFilter(this);
}

QRect WindowPlacement::FitArea(const QRect& outer, bool hasPosition, const QRect& area) {
    QRect fitted(outer.topLeft(), outer.size().boundedTo(area.size()));
    if (hasPosition) {
        fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
        fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    }
    return fitted;
}

QRect WindowPlacement::Beside(const QRect& main, const QSize& size, const QSize& least, const QRect& area) {
    // Right of main, left of it, below and above it, in the order tried.
    const QRect rooms[] = {
        QRect(QPoint(main.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(main.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), main.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), main.top() - 1)),
    };
    const auto holds = [](const QRect& room, const QSize& wanted) {
        return room.width() >= wanted.width() && room.height() >= wanted.height();
    };
    const auto space = [](const QRect& room) { return qint64(room.width()) * room.height(); };
    int chosen = -1;
    for (int side = 0; side < 4 && chosen < 0; ++side) {
        if (holds(rooms[side], size))
            chosen = side;
    }
    if (chosen < 0) {
        for (int side = 0; side < 4; ++side) {
            if (holds(rooms[side], least) && (chosen < 0 || space(rooms[side]) > space(rooms[chosen])))
                chosen = side;
        }
    }
    if (chosen < 0)
        return FitArea(QRect(main.topLeft(), size), true, area);
    const QRect& room = rooms[chosen];
    const QSize fitted = size.boundedTo(room.size());
    const QPoint wanted = chosen == 0   ? QPoint(room.left(), main.top())
                          : chosen == 1 ? QPoint(room.right() + 1 - fitted.width(), main.top())
                          : chosen == 2 ? QPoint(main.left(), room.top())
                                        : QPoint(main.left(), room.bottom() + 1 - fitted.height());
    return FitArea(QRect(wanted, fitted), true, room);
}

void WindowPlacement::Apply(const QRect& outer, bool hasPosition, bool maximized) {
    const QRect fitted = FitArea(outer, hasPosition, AvailableArea(outer, hasPosition, FWindow));
    FWanted = fitted;
    FWantedPosition = hasPosition;
    FSettling = true;
    // The minimum size must not keep the window larger than the screen.
    FWindow.setMinimumSize(FWindow.minimumSize().boundedTo(fitted.size()));
    if (hasPosition)
        FWindow.move(fitted.topLeft());
    // Where the platform knows the frame before the window is shown, the
    // size is final at once.
    const QSize frame = FrameSize(FWindow);
    FWindow.resize(fitted.size() - frame);
    if (!frame.isNull())
        FSettling = false;
    if (maximized)
        FWindow.setWindowState(FWindow.windowState() | Qt::WindowMaximized);
    FNormalOuter = hasPosition ? fitted : QRect(FWindow.frameGeometry().topLeft(), fitted.size());
    FEarlierOuter = FNormalOuter;
}

QRect WindowPlacement::NormalOuter() const {
    if (FSettling || !Normal() || !FWindow.isVisible())
        return FNormalOuter;
    return FWindow.frameGeometry();
}

bool WindowPlacement::Maximized() const {
    return FWindow.windowState().testFlag(Qt::WindowMaximized) &&
           !FWindow.windowState().testFlag(Qt::WindowMinimized);
}

bool WindowPlacement::Normal() const {
    return !(FWindow.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void WindowPlacement::Settle() {
    if (!FSettling || !Normal() || !FWindow.isVisible())
        return;
    const QSize frame = FrameSize(FWindow);
    if (frame.isNull() || (FStaleFrame && frame == *FStaleFrame))
        return;
    FSettling = false;
    FStaleFrame.reset();
    // The frame is known now: the wanted outer size becomes the inner one
    // minus the frame, and the frame goes where it was stored.
    FWindow.setMinimumSize(FWindow.minimumSize().boundedTo(FWanted.size() - frame));
    FWindow.resize(FWanted.size() - frame);
    if (FWantedPosition && FWindow.frameGeometry().topLeft() != FWanted.topLeft())
        FWindow.move(FWanted.topLeft());
}

void WindowPlacement::Follow() {
    // Until the frame is known the window's outer geometry is not yet the one it will have.
    if (FSettling || !Normal() || !FWindow.isVisible())
        return;
    const QRect outer = FWindow.frameGeometry();
    if (outer != FNormalOuter) {
        FEarlierOuter = FNormalOuter;
        FNormalOuter = outer;
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &FWindow)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        Settle();
        Follow();
        break;
    case QEvent::WindowStateChange:
        if (!Normal() && FNormalOuter == FWindow.frameGeometry())
            FNormalOuter = FEarlierOuter;
        // A window first shown maximised settles on its return to normal,
        // once the window manager has put its normal frame around it: until
        // then the maximised frame, often thinner, is the one reported, and
        // the window would come back larger by the difference. A window
        // manager whose frames do not differ gets the frame a moment later.
        if (FSettling && Normal()) {
            FStaleFrame = FrameSize(FWindow);
            QTimer::singleShot(NormalFrameWait, this, [this] {
                FStaleFrame.reset();
                Settle();
            });
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace kovrin
