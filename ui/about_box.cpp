/*
 * Builds a fixed-size dialog once and refills its labels at each showing. The constructor places
 * the controls and makes the box the event filter of the two link labels; showEvent then has
 * FormShow set texts, icon and link colours, and CentreOnScreen the position. A left click on a
 * link goes from eventFilter to EmailClick or WebsiteClick and through OpenLink to the opener,
 * whose false result brings up a message. The session is held by reference and must outlive the
 * box.
 */
#include "ui/about_box.h"

#include "core/program_identity.h"
#include "session/session.h"
#include "ui/adapters/readable_colors.h"
#include "ui/design_font.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace kovrin {

const QString TAboutBox::EmailAddress = QStringLiteral("kovrin@example.org");
const QString TAboutBox::WebAddress = QStringLiteral("http://www.example.org/kovrin");

LinkOpener DesktopLinkOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

namespace {

// "KOVRIN v1.0", fixed in every language.
QString ProgramIdentity() {
    return QString::fromLatin1(ProgramName.data(), static_cast<qsizetype>(ProgramName.size())) +
           QLatin1Char(' ') + QString::fromStdString(ShownVersion());
}

const QString MakersNotice = QStringLiteral("Copyright (c) 2000 The KOVRIN authors");

QFont DialogFont(int pixelSize) {
    return DesignFont(pixelSize);
}

// The name serves as object name and as first text; FormShow replaces that text before the box is
// seen.
QLabel* CentredLabel(QWidget* parent, const QString& name, const QRect& box) {
    auto* label = new QLabel(name, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Runs at every showing, so the blue is fitted to the window colour in force at that moment.
void MarkAsLink(QLabel* label) {
    QPalette palette = label->palette();
    // Blue as links are, made lighter where the window is dark.
    palette.setColor(QPalette::WindowText, ReadableOn(Qt::blue, palette.color(QPalette::Window)));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

} // namespace

TAboutBox::TAboutBox(const Session& session, LinkOpener openLink, QWidget* parent)
    : QDialog(parent), FSession(session), FOpenLink(std::move(openLink)) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(298, 256);
    setFont(DialogFont(11));

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(8, 8, 281, 194);
    // A groove: outer bevel lowered, inner bevel raised.
    Panel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    ProgTitle = CentredLabel(Panel, QStringLiteral("ProgTitle"), QRect(10, 16, 260, 22));
    QFont titleFont = DialogFont(13);
    titleFont.setBold(true);
    ProgTitle->setFont(titleFont);
    ProgIdn = CentredLabel(Panel, QStringLiteral("ProgIdn"), QRect(10, 40, 260, 22));
    ProgIdn->setFont(DialogFont(13));

    ProgIcon = new QLabel(Panel);
    ProgIcon->setObjectName(QStringLiteral("ProgIcon"));
    ProgIcon->setGeometry(124, 72, 32, 32);
    // QIcon may return a pixmap smaller than the size asked for; scaling makes it fill the label
    // all the same.
    ProgIcon->setScaledContents(true);

    ProgTarget = CentredLabel(Panel, QStringLiteral("ProgTarget"), QRect(10, 115, 260, 13));
    Copyright = CentredLabel(Panel, QStringLiteral("Copyright"), QRect(10, 136, 260, 14));
    Email = CentredLabel(Panel, QStringLiteral("Email"), QRect(10, 154, 260, 14));
    Website = CentredLabel(Panel, QStringLiteral("Website"), QRect(10, 171, 260, 14));
    // QLabel has no clicked signal, so the box watches the events of both labels itself.
    for (QLabel* link : {Email, Website}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 217, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Tolerant parsing accepts the blanks MailLink leaves in the subject and encodes them; strict
// parsing would make the URL invalid. The opener must not be empty, as calling an empty
// std::function throws.
bool TAboutBox::OpenLink(const QString& link) const {
    return FOpenLink(QUrl(link, QUrl::TolerantMode));
}

// In English the subject reads "About KOVRIN v1.0", in Dutch it starts with that table's text.
QString TAboutBox::MailLink() const {
    return QStringLiteral("mailto:") + EmailAddress + QStringLiteral("?subject=") +
           FSession.Text(TextId::MailSubject) + QStringLiteral(" ") + ProgramIdentity();
}

void TAboutBox::EmailClick() {
    if (!OpenLink(MailLink()))
        ShowMessage(this, FSession.Text(TextId::Title), FSession.Text(TextId::MailFailed));
}

void TAboutBox::WebsiteClick() {
    if (!OpenLink(WebAddress))
        ShowMessage(this, FSession.Text(TextId::Title), FSession.Text(TextId::WebFailed));
}

void TAboutBox::showEvent(QShowEvent* event) {
    FormShow();
    CentreOnScreen();
    QDialog::showEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Email)
            EmailClick();
        else if (watched == Website)
            WebsiteClick();
    }
    // The click is passed on rather than swallowed, so the label still gets its own handling of
    // the event.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::FormShow() {
    ProgIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    // Gives, for example, "KOVRIN v1.0 - March 29, 2000" in English.
    ProgIdn->setText(ProgramIdentity() + QStringLiteral(" - ") + FSession.Text(TextId::Date));
    ProgTitle->setText(FSession.Text(TextId::Title));
    ProgTarget->setText(QStringLiteral("Windows 95"));
    Copyright->setText(MakersNotice);
    Email->setText(EmailAddress);
    Website->setText(WebAddress);
    MarkAsLink(Email);
    MarkAsLink(Website);
}

// The frame geometry includes the title bar, and move() places the frame's corner, so the whole
// window is centred in the area that taskbars leave free. Without a screen the box stays where it
// is.
void TAboutBox::CentreOnScreen() {
    if (const QScreen* display = screen()) {
        QRect box = frameGeometry();
        box.moveCenter(display->availableGeometry().center());
        move(box.topLeft());
    }
}

} // namespace kovrin
