#include "ui/adapters/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kovrin {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 2, 2);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items.at(i), this);
        // The items stand close, as the panel's room asks, but never so close
        // that one circle or text is cut by the next.
        QStyleOptionButton option;
        option.initFrom(item);
        const int circle = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, item);
        item->setFixedHeight(std::max(circle, item->fontMetrics().height()));
        FButtons->addButton(item, i);
        column->addWidget(item);
        FItems.push_back(item);
    }
    connect(FButtons, &QButtonGroup::idToggled, this, &RadioGroup::ItemToggled);
    KeepOneTabStop();
}

void RadioGroup::KeepOneTabStop() {
    const std::size_t stop = FItemIndex < 0 ? 0 : static_cast<std::size_t>(FItemIndex);
    bool focusInside = false;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        FItems[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
        focusInside = focusInside || FItems[i]->hasFocus();
    }
    // The focus follows a selection a command changed, as it follows the
    // arrow keys: left on the item it had, Tab would go on to the selected
    // one and never leave the group.
    if (focusInside && !FItems[stop]->hasFocus()) {
        FItems[stop]->setFocus(Qt::OtherFocusReason);
    }
}

void RadioGroup::SetItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(FItems.size()) - 1);
    if (index == FItemIndex) {
        return;
    }
    if (index < 0) {
        // An exclusive group cannot uncheck its last button.
        FButtons->setExclusive(false);
        FItems.at(static_cast<std::size_t>(FItemIndex))->setChecked(false);
        FButtons->setExclusive(true);
        return;
    }
    FItems.at(static_cast<std::size_t>(index))->setChecked(true);
}

void RadioGroup::SetItems(const QStringList& items) {
    for (std::size_t i = 0; i < FItems.size() && i < static_cast<std::size_t>(items.size()); ++i) {
        FItems[i]->setText(items.at(static_cast<qsizetype>(i)));
    }
}

QRadioButton* RadioGroup::Item(int index) const {
    return FItems.at(static_cast<std::size_t>(index));
}

void RadioGroup::ItemToggled(int index, bool checked) {
    if (checked && index != FItemIndex) {
        FItemIndex = index;
        KeepOneTabStop();
        emit Clicked();
    } else if (!checked && index == FItemIndex &&
               std::none_of(FItems.cbegin(), FItems.cend(),
                            [](const QRadioButton* item) { return item->isChecked(); })) {
        FItemIndex = -1;
        emit Clicked();
    }
}

} // namespace kovrin
