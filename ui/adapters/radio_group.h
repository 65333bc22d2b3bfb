#pragma once
// A group box of radio items with one selected item or none (index -1).
// Hand-made: a QButtonGroup alone can neither report a change of selection
// once nor select nothing.
//
// Clicked is emitted exactly when the selected item changes, whether the user
// picks another item or the program sets ItemIndex; choosing the item that is
// already selected, or clicking the frame, emits nothing. Replacing the item
// texts keeps the selection and emits nothing.
//
// The group is one stop of the Tab key, at its selected item (the first when
// none is); the arrow keys move between the items. While the group has the
// focus, the focus moves with the selection, also when the program sets it.

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace kovrin {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const { return FItemIndex; }
    // Brings the index into -1..count-1.
    void SetItemIndex(int index);
    void SetItems(const QStringList& items);
    QRadioButton* Item(int index) const;

signals:
    void Clicked();

private:
    void ItemToggled(int index, bool checked);
    void KeepOneTabStop();

    QButtonGroup* FButtons;
    std::vector<QRadioButton*> FItems;
    int FItemIndex = -1;
};

} // namespace kovrin
