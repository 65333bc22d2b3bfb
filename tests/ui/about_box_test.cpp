// The about box: its frame and texts in both languages, its links and what a
// failed one reports, and how a modal showing closes.

#include "tests/support/modal_answerer.h"

#include "session/session.h"
#include "ui/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace kovrin;
using kovrin::test::ModalAnswerer;

namespace {

// A name other than "Dutch" gives English, so a misspelt data row would run in English without a
// failure here.
Language LanguageNamed(const QString& language) {
    return language == QLatin1String("Dutch") ? Language::Dutch : Language::English;
}

// The program's title is spelled out here and not read through Msg, so a wrong catalogue entry
// shows as a mismatch.
QString TitleIn(const QString& language) {
    return language == QLatin1String("Dutch") ? QStringLiteral("Gauss-Jordan matrix eliminatie")
                                              : QStringLiteral("Gauss-Jordan matrix elimination");
}

// Opens no link: the tests that need one give their own opener.
bool NoLink(const QUrl&) {
    // True reports success to the box, which then has no failure to tell; linkFailures covers the
    // false case.
    return true;
}

// Turns the "link" column of the data tables into the label to click; a name other than "Email"
// gives the web label.
QLabel* LinkLabel(TAboutBox& box, const QString& link) {
    return link == QLatin1String("Email") ? box.Email : box.Website;
}

} // namespace

// Each test builds its own box as a local on FSession. The box follows language switches made
// after it was built, so the session has to outlive it.
class AboutBoxTest : public QObject {
    Q_OBJECT

    // The language the box follows; a fresh session per test.
    std::unique_ptr<Session> FSession;
    void SetLanguage(const QString& language) { FSession->SwitchLanguage(LanguageNamed(language)); }

private slots:
    // Qt Test calls init before each test function and again for each data row, so a language set
    // in one row does not reach the next.
    void init() { FSession = std::make_unique<Session>(Separators{}); }
    // The test's box is a local and is already gone here, also after a failed check, which returns
    // from the test function.
    void cleanup() { FSession.reset(); }

    void dialogFrame() {
        TAboutBox box(*FSession, NoLink);
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(box.size(), QSize(298, 256));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        for (const char* name : {"Panel", "ProgTitle", "ProgIdn", "ProgIcon", "ProgTarget", "Copyright",
                                 "Email", "Website", "OKButton"})
            QVERIFY2(box.findChild<QWidget*>(QString::fromLatin1(name)), name);
        // The Enter row of modalShowingCloses relies on this: the key reaches OK through the
        // default button.
        QVERIFY(box.OKButton->isDefault());
    }

    // An empty "earlier" means the box is shown once only; otherwise it is first shown and hidden
    // in that language.
    void textsFollowLanguage_data() {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("identity");
        QTest::newRow("English") << ""
                                 << "English"
                                 << "Gauss-Jordan matrix elimination"
                                 << "KOVRIN v1.0 - March 29, 2000";
        QTest::newRow("Dutch") << ""
                               << "Dutch"
                               << "Gauss-Jordan matrix eliminatie"
                               << "KOVRIN v1.0 - 29 maart 2000";
        // The box lives for the whole run: a second showing must not keep the
        // texts of the first.
        QTest::newRow("Dutch after an English showing") << "English"
                                                        << "Dutch"
                                                        << "Gauss-Jordan matrix eliminatie"
                                                        << "KOVRIN v1.0 - 29 maart 2000";
        QTest::newRow("English after a Dutch showing") << "Dutch"
                                                       << "English"
                                                       << "Gauss-Jordan matrix elimination"
                                                       << "KOVRIN v1.0 - March 29, 2000";
    }
    void textsFollowLanguage() {
        QFETCH(QString, earlier);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, identity);
        TAboutBox box(*FSession, NoLink);
        if (!earlier.isEmpty()) {
            SetLanguage(earlier);
            box.show();
            box.hide();
        }
        // The switch comes while the box is hidden or not yet shown, so the texts must be right by
        // the time show() returns. In the row "Dutch after an English showing" the title has to
        // change from "elimination" to "eliminatie".
        SetLanguage(language);
        box.show();
        QCOMPARE(box.ProgTitle->text(), title);
        QCOMPARE(box.ProgIdn->text(), identity);
        QCOMPARE(box.ProgTarget->text(), QStringLiteral("Windows 95"));
        QCOMPARE(box.Email->text(), TAboutBox::EmailAddress);
        QCOMPARE(box.Website->text(), TAboutBox::WebAddress);
        QVERIFY(!box.Copyright->text().isEmpty());
        // A label still holding its own object name would pass the check for emptiness, so that
        // text is ruled out too.
        QVERIFY(box.Copyright->text() != QLatin1String("Copyright"));
        // The window title and the button are expected to be the same in both languages, so they
        // have no column in the data.
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    }

    // The mail subject follows the language ("About" or "Over"); the web address does not, so one
    // row is enough for it.
    void linksOpened_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mail, English") << "English"
                                       << "Email"
                                       << "mailto:kovrin@example.org?subject=About KOVRIN v1.0";
        QTest::newRow("mail, Dutch") << "Dutch"
                                     << "Email"
                                     << "mailto:kovrin@example.org?subject=Over KOVRIN v1.0";
        QTest::newRow("web") << "English"
                             << "Website"
                             << "http://www.example.org/kovrin";
    }
    void linksOpened() {
        QFETCH(QString, language);
        QFETCH(QString, link);
        QFETCH(QString, expected);
        SetLanguage(language);
        // Checks the link as plain text first, on a temporary box, before a QUrl has parsed it.
        if (link == QLatin1String("Email"))
            QCOMPARE(TAboutBox(*FSession, NoLink).MailLink(), expected);
        // Declared before the box, whose opener holds a reference to it, so that the list is
        // destroyed after the box.
        QList<QUrl> opened;
        TAboutBox box(*FSession, [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        box.show();
        // The opener succeeds, so no message may come up; the answerer's list would show one that
        // did.
        ModalAnswerer answerer;
        QTest::mouseClick(LinkLabel(box, link), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // The subject holds unencoded blanks, which tolerant parsing accepts and strict parsing
        // would refuse.
        QCOMPARE(opened.first(), QUrl(expected, QUrl::TolerantMode));
        // Equality alone is not enough, since two empty URLs are equal as well.
        QVERIFY(opened.first().isValid());
        // The subject's blanks must reach the mail program as blanks.
        QCOMPARE(opened.first().toString(), expected);
        QVERIFY(answerer.Seen().isEmpty());
        QVERIFY(box.isVisible());
    }

    void linkFailures_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("mail, English") << "English"
                                       << "Email"
                                       << "failed to create e-mail";
        QTest::newRow("mail, Dutch") << "Dutch"
                                     << "Email"
                                     << "kan geen e-mail programma aansturen";
        QTest::newRow("web, English") << "English"
                                      << "Website"
                                      << "failed to launch web browser";
        QTest::newRow("web, Dutch") << "Dutch"
                                    << "Website"
                                    << "kan geen web browser aansturen";
    }
    // The opener returns false, which the box must report in one message in the language in force,
    // and then stay open itself.
    void linkFailures() {
        QFETCH(QString, language);
        QFETCH(QString, link);
        QFETCH(QString, message);
        SetLanguage(language);
        int calls = 0;
        TAboutBox box(*FSession, [&calls](const QUrl&) {
            ++calls;
            return false;
        });
        box.show();
        ModalAnswerer answerer;
        // The answer has to be arranged before the click, because the message comes up and is
        // closed while mouseClick is still running.
        answerer.Press(QMessageBox::Ok);
        QTest::mouseClick(LinkLabel(box, link), Qt::LeftButton);
        // One click makes one attempt: a failed link is not tried again.
        QCOMPARE(calls, 1);
        QVERIFY(answerer.Done());
        QCOMPARE(answerer.Seen().size(), 1);
        QCOMPARE(answerer.Seen().first().Text, message);
        // The message carries the program's title, not the "About" of the box it comes from.
        QCOMPARE(answerer.Seen().first().Title, TitleIn(language));
        QVERIFY(box.isVisible());
    }

    // Three showings of one box catch link marks that are set for the first showing only or lost
    // on hiding.
    void linksStayMarkedOverShowings() {
        TAboutBox box(*FSession, NoLink);
        for (int showing = 1; showing <= 3; ++showing) {
            box.show();
            for (QLabel* link : {box.Email, box.Website}) {
                QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
                QVERIFY(link->font().underline());
            }
            box.hide();
        }
    }

    void modalShowingCloses_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter on the default button") << true;
    }
    // exec() runs its own event loop and returns only when the box closes, so the closing action
    // is handed to the answerer beforehand. Both ways must end in Accepted.
    void modalShowingCloses() {
        QFETCH(bool, byKey);
        TAboutBox box(*FSession, NoLink);
        ModalAnswerer answerer;
        // The dialog passed in is not needed, since the action works on the captured box.
        answerer.Then([&box, byKey](QDialog*) {
            if (byKey)
                QTest::keyClick(&box, Qt::Key_Return);
            else
                box.OKButton->click();
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
        QVERIFY(answerer.Done());
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(AboutBoxTest)

#include "about_box_test.moc"
