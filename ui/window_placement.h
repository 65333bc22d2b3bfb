#pragma once
// The place of a top-level window on the screen as the settings file keeps
// it: the outer position and size (the window manager's frame included) of
// the normal window, and whether the window is maximised.
//
// A window manager frames a window only once it is mapped, so before that the
// frame is unknown. Apply, called before the window is first shown, asks for
// the frame's position (Qt then lets the window manager place the frame
// there) and for the outer size as the inner one; as soon as the frame is
// known and the window is normal, the inner size is made outer size minus
// frame, once. Without that second step the window would grow by its frame
// at every start.
//
// A stored rectangle that does not fit the available area of the screen it
// lies on (the primary one when it lies on none) is shrunk to that area and
// moved onto it, so the title bar is always reachable, at any scale factor.
// Without a stored position the window manager places the window.
//
// NormalOuter is what a close stores: the outer geometry the window last had
// while normal (neither maximised, minimised nor full screen), also while it
// is maximised; until the window has moved or resized, the applied one.
// Nothing here throws.

#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace kovrin {

class WindowPlacement : public QObject {
public:
    explicit WindowPlacement(QWidget& window);

    // outer: the stored outer geometry; its position counts only when
    // hasPosition. maximized: the window is shown maximised, outer being the
    // geometry it returns to.
    void Apply(const QRect& outer, bool hasPosition, bool maximized);

    QRect NormalOuter() const;
    bool Maximized() const;

    // The outer rectangle brought onto the available area: shrunk to fit,
    // then moved inside when hasPosition.
    static QRect FitArea(const QRect& outer, bool hasPosition, const QRect& area);
    // The outer geometry of a window of that outer size opening beside
    // another (its outer geometry main) within the area: in the first room
    // that holds it whole, of those to the right and to the left (level with
    // main's top) and below and above (level with main's left); else shrunk
    // into the largest of them that holds the least size; else over main,
    // as far inside the area as the size allows.
    static QRect Beside(const QRect& main, const QSize& size, const QSize& least, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Normal() const;
    void Follow();
    void Settle();

    QWidget& FWindow;
    QRect FNormalOuter;
    // The one before the last: a window manager may report the maximised
    // size before the maximised state.
    QRect FEarlierOuter;
    QRect FWanted;
    bool FWantedPosition = false;
    bool FSettling = false;
    // The frame a window shown maximised still reports on its return to
    // normal; it settles on the first other one, or after NormalFrameWait ms.
    std::optional<QSize> FStaleFrame;
    static constexpr int NormalFrameWait = 500;
};

} // namespace kovrin
