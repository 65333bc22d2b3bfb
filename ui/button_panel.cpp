/*
 * Builds a column of controls, a solve button above five titled boxes, and keeps it laid out by
 * hand instead of with a Qt layout. The constructor creates the widgets without words, Retranslate
 * fills in the texts through a lookup the caller passes, and both finish with Arrange, which sizes
 * the boxes from what they then hold. The caption of the digits box comes separately, through
 * SetDigitsCaption.
 */
#include "ui/button_panel.h"

#include "core/defaults.h"
#include "core/equation_state.h"
#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/pictures.h"

#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace kovrin {

namespace {

// The top of a box that follows another with no gap between them.
int Below(const QWidget* above) {
    // QRect's bottom is the last pixel row inside: a box at 44 with height 40 ends at 83, so the
    // next starts at 84.
    return above->geometry().bottom() + 1;
}

template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return Named(widget, name);
}

} // namespace

ButtonPanel::ButtonPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PnlButton"));
    BtnSolve = Placed(new QPushButton(Picture("solve"), QString(), this), "BtnSolve", 10, 9, 90, 30);
    BtnSolve->setDefault(true);
    GrpRowCount = Named(new QGroupBox(this), "GrpRowCount");
    // The box is a child of its group, so 32 and 14 count from the group's corner and it moves
    // along with the group.
    EditRowCount =
        Placed(new SpinEdit(MinOrder, MaxOrder, DefaultOrder, GrpRowCount), "EditRowCount", 32, 14, 41, 22);
    // Four empty items stand in until Retranslate names them, so that an item can be chosen
    // already.
    GrpNumDisplay = Named(new RadioGroup(QString(), QStringList(4), this), "GrpNumDisplay");
    GrpNumDisplay->SetItemIndex(0);
    GrpPrecision = Named(new ClickGroupBox(this), "GrpPrecision");
    EditPrecision = Placed(new SpinEdit(MinPrecision, MaxPrecision, DefaultPrecision, GrpPrecision),
                           "EditPrecision", 32, 14, 41, 22);
    GrpDigits = Named(new ClickGroupBox(this), "GrpDigits");
    EditDigits = Placed(new SpinEdit(DesignMinDigits, DesignMaxDigits, DefaultDigits, GrpDigits),
                        "EditDigits", 32, 14, 41, 22);
    GrpDecSep = Named(new RadioGroup(QString(), QStringList(2), this), "GrpDecSep");
    GrpDecSep->SetItemIndex(0);
    Arrange();
}

// The radio groups are as tall as their items and titles need, the boxes
// below them follow with no gap, and every box is as wide as its widest
// words: the design's places hold where the words fit.
void ButtonPanel::Arrange() {
    int width = 105;
    for (QWidget* box : {static_cast<QWidget*>(GrpRowCount), static_cast<QWidget*>(GrpNumDisplay),
                         static_cast<QWidget*>(GrpPrecision), static_cast<QWidget*>(GrpDigits),
                         static_cast<QWidget*>(GrpDecSep)}) {
        width = std::max(width, box->sizeHint().width());
    }
    // The boxes start at 2, which leaves 3 pixels on the right: boxes 130 wide need a panel of
    // 135, unless PanelWidth is more.
    setFixedWidth(std::max(PanelWidth, width + 5));
    // The number boxes' groups hold their 22-pixel box at 14 with 4 below.
    GrpRowCount->setGeometry(2, 44, width, 40);
    // The order matters from here on, since Below reads the place just given to the box above. If
    // this box needs 90 pixels from 84, the precision box starts at 174.
    GrpNumDisplay->setGeometry(2, Below(GrpRowCount), width, GrpNumDisplay->sizeHint().height());
    GrpPrecision->setGeometry(2, Below(GrpNumDisplay), width, 40);
    GrpDigits->setGeometry(2, Below(GrpPrecision), width, 40);
    GrpDecSep->setGeometry(2, Below(GrpDigits), width, GrpDecSep->sizeHint().height());
}

QList<QWidget*> ButtonPanel::TabPath() const {
    return {BtnSolve, EditRowCount, GrpNumDisplay, EditPrecision, EditDigits, GrpDecSep};
}

void ButtonPanel::Retranslate(const std::function<QString(TextId)>& text) {
    BtnSolve->setText(text(TextId::Solve));
    BtnSolve->setAccessibleName(text(TextId::Solve));
    GrpRowCount->setTitle(text(TextId::RowCount));
    EditRowCount->setAccessibleName(text(TextId::RowCount));
    GrpNumDisplay->setTitle(text(TextId::NumberDisplay));
    GrpNumDisplay->SetItems(
        {text(TextId::Automatic), text(TextId::Exponent), text(TextId::FixedPoint), text(TextId::Fraction)});
    GrpPrecision->setTitle(text(TextId::Precision));
    EditPrecision->setAccessibleName(text(TextId::Precision));
    GrpDecSep->setTitle(text(TextId::DecimalPoint));
    GrpDecSep->SetItems({text(TextId::Dot), text(TextId::Comma)});
    // Must come last, as the size hints depend on the new titles and items.
    Arrange();
}

void ButtonPanel::SetDigitsCaption(const QString& caption) {
    GrpDigits->setTitle(caption);
    EditDigits->setAccessibleName(caption);
}

} // namespace kovrin
