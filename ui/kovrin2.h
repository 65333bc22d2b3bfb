#pragma once
// The about box: program identity and the maker's mail and web links.
//
// Created hidden once and shown modally by the About command. Every showing
// rewrites the texts from the catalogue, so the box follows the language in
// force. A click on a link hands it to OpenUrl; when no program takes it, the
// link's failure text of the catalogue is shown and the box stays open.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace kovrin {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static const QString EmailAddress;
    static const QString WebAddress;

    // Hands a link to the desktop's mail or web program; true when one took
    // it. Replaceable so that tests can watch the links without launching.
    static std::function<bool(const QUrl&)> OpenUrl;

    // The mail link exactly as built, with the subject's blanks unescaped.
    static QString MailLink();

    QFrame* Panel;
    QLabel* ProgTitle;
    QLabel* ProgIdn;
    QLabel* ProgIcon;
    QLabel* ProgTarget;
    QLabel* Copyright;
    QLabel* Email;
    QLabel* Website;
    QPushButton* OKButton;

    void EmailClick();
    void WebsiteClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void CentreOnScreen();
};

} // namespace kovrin
