#pragma once
// The about box: program identity and the maker's mail and web links.

#include <QDialog>

namespace kovrin {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace kovrin
