#pragma once
// A status bar of owner-drawn panels laid out from left to right.
// Hand-made: QStatusBar lays its labels out by their size hints, so a bar
// too narrow for them squeezes them all alike or widens the window, while
// these panels keep their widths and give way from the right end; and none
// of its labels widens while it is drawn.
//
// Each panel has a text, a width, an alignment, a bevel, and optionally a
// warning (its text in the warning colour) and a hint (its tool tip); the last panel
// reaches to the right end of the bar whatever its width. Panels that do not
// fit the bar give way from the right: cut at its end, or not drawn. The bar paints the
// background and the bevels and hands each panel's inner rectangle to OnDrawPanel,
// which draws the text and may widen the panel; a width changed while drawing
// is laid out and painted again at once.
//
// A panel marked stale is handed over with the disabled text colour as the
// pen, so its value reads as no longer current; every pen is made to read on
// the bar's face (readable_colors.h), under dark palettes too; a panel's hint shows as its
// tool tip (none for an empty hint); a panel drawn cut short shows its whole
// text as the tool tip, before its hint.
//
// Screen readers find each panel that has a name as a child of the bar
// (status_panels_accessible.h); a new text or name is announced to them.

#include <QAccessible>
#include <QWidget>

#include <functional>
#include <vector>

namespace kovrin {

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        QString Text;
        int Width = 50;
        bool RightAligned = false;
        bool Lowered = true;
        bool Warning = false;
        bool Stale = false;
        QString Hint;
        // Drawn cut short with an ellipsis: the tool tip then gives the whole text.
        bool Elided = false;
        // What the text is, for screen readers; empty for a panel they need
        // not see (a label beside its value).
        QString Name;
    };
    using DrawPanelHandler = std::function<void(QPainter& canvas, int panel, const QRect& area)>;

    StatusPanels(int count, QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(FPanels.size()); }
    const Panel& Panels(int panel) const { return FPanels.at(static_cast<std::size_t>(panel)); }
    void SetText(int panel, const QString& text);
    void SetWidth(int panel, int width);
    void SetAlignment(int panel, bool rightAligned, bool lowered);
    // A warning draws the panel's text in WarningColor; an empty hint shows no tool tip.
    void SetWarning(int panel, bool warning, const QString& hint);
    // A red that reads on the bar's face in the palette in force.
    QColor WarningColor() const;
    // Staleness outranks a warning: a stale panel is drawn in the disabled colour.
    void SetStale(int panel, bool stale);
    void SetHint(int panel, const QString& hint);
    void SetName(int panel, const QString& name);
    // The panels with a name, left to right.
    std::vector<int> NamedPanels() const;
    // Set by the drawing handler: the text did not fit the room it had.
    void SetElided(int panel, bool elided) { At(panel).Elided = elided; }
    // The tool tip of a panel: its hint, after the whole text of a cut one.
    QString ToolTip(int panel) const;

    // Where the panel stands on the bar now, bevel included.
    QRect PanelRect(int panel) const;
    // The panel at a point of the bar, -1 for none.
    int PanelAt(const QPoint& point) const;

    DrawPanelHandler OnDrawPanel;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Panel& At(int panel) { return FPanels.at(static_cast<std::size_t>(panel)); }
    // Tells screen readers, while one listens, that a panel changed.
    void Announce(int panel, QAccessible::Event what);

    std::vector<Panel> FPanels;
};

} // namespace kovrin
