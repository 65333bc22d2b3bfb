#include "files/settings_path.h"
#include "session/session.h"
#include "ui/about_box.h"
#include "ui/busy_cursor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace kovrin;

namespace {

// Answers the next modal message box with OK, keeping its caption and text.
// Polls because the box opens inside a nested event loop the test cannot
// reach any other way.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer() {
        connect(&FTimer, &QTimer::timeout, this, &MessageAnswerer::Answer);
        FTimer.start(10);
    }

    bool Answered = false;
    QString Caption;
    QString Text;

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        FTimer.stop();
        Answered = true;
        Caption = box->windowTitle();
        Text = box->text();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer FTimer;
};

Language LanguageNamed(const QString& language) {
    return language == QLatin1String("Dutch") ? Language::Dutch : Language::English;
}

QString TitleIn(const QString& language) {
    return language == QLatin1String("Dutch") ? QStringLiteral("Gauss-Jordan matrix eliminatie")
                                              : QStringLiteral("Gauss-Jordan matrix elimination");
}

// Opens no link: the tests that need one give their own opener.
bool NoLink(const QUrl&) {
    return true;
}

QLabel* LinkLabel(TAboutBox& box, const QString& link) {
    return link == QLatin1String("Email") ? box.Email : box.Website;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

    // The language the box follows; a fresh session per test.
    std::unique_ptr<Session> FSession;
    void SetLanguage(const QString& language) { FSession->SwitchLanguage(LanguageNamed(language)); }

private slots:
    void init() { FSession = std::make_unique<Session>(Separators{}); }
    void cleanup() { FSession.reset(); }

    void dialogFrame() {
        TAboutBox box(*FSession, NoLink);
        QCOMPARE(box.size(), QSize(298, 256));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        for (const char* name : {"Panel", "ProgTitle", "ProgIdn", "ProgIcon", "ProgTarget", "Copyright",
                                 "Email", "Website", "OKButton"})
            QVERIFY2(box.findChild<QWidget*>(QString::fromLatin1(name)), name);
        QVERIFY(box.OKButton->isDefault());
    }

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
        SetLanguage(language);
        box.show();
        QCOMPARE(box.ProgTitle->text(), title);
        QCOMPARE(box.ProgIdn->text(), identity);
        QCOMPARE(box.ProgTarget->text(), QStringLiteral("Windows 95"));
        QCOMPARE(box.Email->text(), TAboutBox::EmailAddress);
        QCOMPARE(box.Website->text(), TAboutBox::WebAddress);
        QVERIFY(!box.Copyright->text().isEmpty());
        QVERIFY(box.Copyright->text() != QLatin1String("Copyright"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    }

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
        if (link == QLatin1String("Email"))
            QCOMPARE(TAboutBox(*FSession, NoLink).MailLink(), expected);
        QList<QUrl> opened;
        TAboutBox box(*FSession, [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        box.show();
        MessageAnswerer answerer;
        QTest::mouseClick(LinkLabel(box, link), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl(expected, QUrl::TolerantMode));
        QVERIFY(opened.first().isValid());
        // The subject's blanks must reach the mail program as blanks.
        QCOMPARE(opened.first().toString(), expected);
        QVERIFY(!answerer.Answered);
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
        MessageAnswerer answerer;
        QTest::mouseClick(LinkLabel(box, link), Qt::LeftButton);
        QCOMPARE(calls, 1);
        QVERIFY(answerer.Answered);
        QCOMPARE(answerer.Text, message);
        QCOMPARE(answerer.Caption, TitleIn(language));
        QVERIFY(box.isVisible());
    }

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
    void modalShowingCloses() {
        QFETCH(bool, byKey);
        TAboutBox box(*FSession, NoLink);
        QTimer::singleShot(0, &box, [&box, byKey] {
            if (byKey)
                QTest::keyClick(&box, Qt::Key_Return);
            else
                box.OKButton->click();
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }
};

class BusyCursorTest : public QObject {
    Q_OBJECT

    static bool Overridden() { return QGuiApplication::overrideCursor() != nullptr; }
    static Qt::CursorShape Shape() { return QGuiApplication::overrideCursor()->shape(); }

private slots:
    void cleanup() {
        while (Overridden())
            QGuiApplication::restoreOverrideCursor();
    }

    void restoresWhatWasThere() {
        { BusyCursor busy; }
        QVERIFY(!Overridden());

        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            BusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
        }
        QCOMPARE(Shape(), Qt::CrossCursor);
        // The earlier override is put back in place, not stacked upon.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!Overridden());
    }

    void failureLeavesNoHourglass() {
        try {
            BusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
            throw std::runtime_error("file access failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!Overridden());
    }

    void nestedPhasesEachPopTheirOwn() {
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            BusyCursor outer;
            {
                BusyCursor inner;
                QCOMPARE(Shape(), Qt::WaitCursor);
            }
            // The outer phase still runs: its hourglass stays.
            QCOMPARE(Shape(), Qt::WaitCursor);
        }
        QCOMPARE(Shape(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!Overridden());
    }
};

class IniPathTest : public QObject {
    Q_OBJECT

private slots:
    void iniFileNameFor_data() {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("ini");
        QTest::newRow("extension replaced") << "/opt/kovrin/kovrin.exe"
                                            << "/opt/kovrin/kovrin.ini";
        QTest::newRow("no extension: appended") << "/usr/bin/kovrin"
                                                << "/usr/bin/kovrin.ini";
        QTest::newRow("dot in a folder name does not count") << "/opt/kovrin-1.0/kovrin"
                                                             << "/opt/kovrin-1.0/kovrin.ini";
        QTest::newRow("only the last extension replaced") << "/opt/kovrin.d/kovrin.tar.gz"
                                                          << "/opt/kovrin.d/kovrin.tar.ini";
        QTest::newRow("trailing dot") << "/opt/kovrin/kovrin."
                                      << "/opt/kovrin/kovrin.ini";
        // A leading dot starts the extension too, unlike replace_extension.
        QTest::newRow("leading dot") << "/home/user/.kovrin"
                                     << "/home/user/.ini";
        QTest::newRow("blanks kept") << "/opt/my tools/kovrin app.bin"
                                     << "/opt/my tools/kovrin app.ini";
        QTest::newRow("relative name") << "kovrin"
                                       << "kovrin.ini";
    }
    void iniFileNameFor() {
        QFETCH(QString, exe);
        QFETCH(QString, ini);
        QCOMPARE(QString::fromStdString(SettingsFileBeside(exe.toStdString()).string()), ini);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failed = 0;
    AboutBoxTest aboutBox;
    failed += QTest::qExec(&aboutBox, argc, argv);
    BusyCursorTest busyCursor;
    failed += QTest::qExec(&busyCursor, argc, argv);
    IniPathTest iniPath;
    failed += QTest::qExec(&iniPath, argc, argv);
    return failed;
}

#include "about_box_test.moc"
