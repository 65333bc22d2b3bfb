/*
 * Answers screen readers from the bar's live state. Qt calls the factory for a StatusPanels, gets
 * a BarAccessible, and that makes a PanelAccessible for a named panel when first asked for it.
 * Children are kept by panel number while Qt asks by position among the named panels, so an
 * interface stays with its panel when names come or go.
 */
#include "ui/adapters/status_panels_accessible.h"

#include "ui/adapters/status_panels.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace kovrin {

namespace {

// Holds the panel's number and reads the rest from the bar at each call, so it needs no telling of
// changes. The QPointer turns null when the bar is destroyed; text, rect and state use it
// unchecked, so isValid must hold before they are called.
class PanelAccessible : public QAccessibleInterface {
public:
    PanelAccessible(StatusPanels* bar, int panel) : FBar(bar), FPanel(panel) {}

    bool isValid() const override { return !FBar.isNull() && FPanel < FBar->Count(); }
    // A panel is not a QObject, so Qt knows this interface by the id it gets when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Bar(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override {
        const StatusPanels::Panel& shown = FBar->Panels(FPanel);
        const QString whole = shown.Text.trimmed();
        switch (kind) {
        case QAccessible::Name:
            return shown.Name;
        case QAccessible::Value:
            return whole;
        case QAccessible::Description:
            // Built like StatusPanels::ToolTip for a cut panel, but whether or not the panel was
            // cut.
            return shown.Hint.isEmpty() ? whole : whole + QLatin1Char('\n') + shown.Hint;
        default:
            return {};
        }
    }

    QRect rect() const override {
        const QRect area = FBar->PanelRect(FPanel);
        // Qt expects screen coordinates here; childAt compares its point with the same ones.
        return {FBar->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // A panel pushed off the right end of a narrow bar has width 0 and counts as invisible,
        // though it remains a child.
        state.invisible = !FBar->isVisible() || FBar->PanelRect(FPanel).width() <= 0;
        return state;
    }

private:
    QAccessibleInterface* Bar() const { return QAccessible::queryAccessibleInterface(FBar.data()); }

    QPointer<StatusPanels> FBar;
    int FPanel;
};

class BarAccessible : public QAccessibleWidget {
public:
    explicit BarAccessible(StatusPanels* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    // Qt's cache keeps the children; they go with the bar.
    ~BarAccessible() override {
        for (const auto& [panel, id] : FChildren) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return static_cast<int>(Bar()->NamedPanels().size()); }

    // With names on panels 1 and 3, index 1 means panel 3. If panel 0 is named later, panel 3
    // moves to index 2 but keeps the interface made for it.
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> panels = Bar()->NamedPanels();
        if (index < 0 || index >= static_cast<int>(panels.size())) {
            return nullptr;
        }
        const int panel = panels[static_cast<std::size_t>(index)];
        const auto known = FChildren.find(panel);
        if (known != FChildren.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* made = new PanelAccessible(Bar(), panel);
        // Registering hands the interface to Qt's cache, which owns it from here on; the id kept
        // here is what the destructor deletes it by.
        FChildren[panel] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    // Compares by address, which works because child() returns the same interface for a panel each
    // time; it may create children on the way.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* panel = child(i);
            if (panel->rect().contains(x, y)) {
                return panel;
            }
        }
        return nullptr;
    }

private:
    StatusPanels* Bar() const { return static_cast<StatusPanels*>(widget()); }

    // By panel: the ids of the children made so far.
    mutable std::map<int, QAccessible::Id> FChildren;
};

// Qt tries its factories for objects of other classes too; null lets it go on looking.
QAccessibleInterface* StatusPanelsFactory(const QString&, QObject* object) {
    auto* bar = qobject_cast<StatusPanels*>(object);
    return bar ? new BarAccessible(bar) : nullptr;
}

} // namespace

void ProvideStatusPanelsAccessible() {
    // The initialiser of a local static runs at the first call, which is what keeps the factory
    // from being installed again.
    static const bool provided = [] {
        QAccessible::installFactory(&StatusPanelsFactory);
        return true;
    }();
    (void)provided;
}

} // namespace kovrin
