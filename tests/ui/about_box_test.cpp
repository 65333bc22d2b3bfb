#include "texts/texts.h"
#include "ui/busy_cursor.h"
#include "ui/ini_path.h"
#include "ui/kovrin0.h"
#include "ui/kovrin2.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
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

void SetLanguage(const QString& language) {
    if (language == QLatin1String("Dutch"))
        SetTextsNL();
    else
        SetTextsUS();
}

QLabel* LinkLabel(TAboutBox& box, const QString& link) {
    return link == QLatin1String("Email") ? box.Email : box.Website;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

    std::function<bool(const QUrl&)> FDefaultOpener;

private slots:
    void initTestCase() {
        FDefaultOpener = TAboutBox::OpenUrl;
        ApplicationTitle = QStringLiteral("KOVRIN");
    }
    void init() { SetTextsUS(); }
    void cleanup() { TAboutBox::OpenUrl = FDefaultOpener; }

    void dialogFrame() {
        TAboutBox box;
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
        TAboutBox box;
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
            QCOMPARE(TAboutBox::MailLink(), expected);
        QList<QUrl> opened;
        TAboutBox::OpenUrl = [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        };
        TAboutBox box;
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
        TAboutBox::OpenUrl = [&calls](const QUrl&) {
            ++calls;
            return false;
        };
        TAboutBox box;
        box.show();
        MessageAnswerer answerer;
        QTest::mouseClick(LinkLabel(box, link), Qt::LeftButton);
        QCOMPARE(calls, 1);
        QVERIFY(answerer.Answered);
        QCOMPARE(answerer.Text, message);
        QCOMPARE(answerer.Caption, QStringLiteral("KOVRIN"));
        QVERIFY(box.isVisible());
    }

    void linksStayMarkedOverShowings() {
        TAboutBox box;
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
        TAboutBox box;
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
        SavedCursor.reset();
    }

    void restoresWhatWasThere() {
        { TBusyCursor busy; }
        QVERIFY(!Overridden());

        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            TBusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
        }
        QCOMPARE(Shape(), Qt::CrossCursor);
        // The earlier override is put back in place, not stacked upon.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!Overridden());
    }

    void failureLeavesNoHourglass() {
        try {
            TBusyCursor busy;
            QCOMPARE(Shape(), Qt::WaitCursor);
            throw std::runtime_error("file access failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!Overridden());
    }

    void oneSlotOnly() {
        // A busy phase started inside another remembers the hourglass, so
        // its end leaves the hourglass; callers therefore never overlap them.
        BusyCursor(Qt::WaitCursor);
        BusyCursor(Qt::WaitCursor);
        RestoreCursor();
        QVERIFY(Overridden());
        QCOMPARE(Shape(), Qt::WaitCursor);
        // Restoring again never pops more than was pushed.
        SavedCursor.reset();
        RestoreCursor();
        RestoreCursor();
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
        QCOMPARE(QString::fromStdString(IniFileNameFor(exe.toStdString()).string()), ini);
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
