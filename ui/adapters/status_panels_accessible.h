#pragma once
// StatusPanels as screen readers see it. The bar draws its panels itself, so
// Qt's own accessibility knows it only as an empty widget; this interface,
// given to Qt by a factory, shows the bar (role StatusBar, named by its
// accessible name) with one StaticText child per panel that has a name, in
// the bar's order: the child's name is the panel's name, its value and
// description the panel's whole text (never cut short), the description
// followed by the panel's hint when it has one. The bar announces changes of
// a panel's text and name (StatusPanels::SetText, SetName).

namespace kovrin {

// Gives Qt the factory once; later calls do nothing.
void ProvideStatusPanelsAccessible();

} // namespace kovrin
