#pragma once
// The about box: program identity and the maker's mail and web links.
//
// Built hidden and shown modally by the About command. Every showing rewrites
// the texts in the session's language in force, so the box follows it. A
// click on a link hands it to the link opener; when that reports that no
// program took it, the link's failure text is shown in the plain message box
// and the box stays open.
//
// Deliberately fixed, in no language: the box's caption "About", its OK
// button, the program's name and version, the target system, the maker's
// notice and the two addresses.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace kovrin {

class Session;

// Hands a link to the desktop's mail or web program; true when one took it.
using LinkOpener = std::function<bool(const QUrl&)>;

// The desktop's own opener.
LinkOpener DesktopLinkOpener();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const Session& session, LinkOpener openLink, QWidget* parent = nullptr);

    static const QString EmailAddress;
    static const QString WebAddress;

    // The mail link exactly as built, with the subject's blanks unescaped.
    QString MailLink() const;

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
    bool OpenLink(const QString& link) const;

    const Session& FSession;
    LinkOpener FOpenLink;
};

} // namespace kovrin
