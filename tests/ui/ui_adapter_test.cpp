// The thin adapters that give Qt widgets the behaviour the window relies on.

#include "session/session.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/session_grid_model.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/pictures.h"

#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using namespace kovrin;

// Tries the adapters one by one, without the main window: number box, radio group, grid with its
// model and editor, status panels and pictures. Each test builds its own objects and shares none,
// sends keys, clicks or wheel turns where the user would, and counts signals to show that a change
// is reported once and a non-change not at all. In the grid tests a Session holds the values and a
// SessionGridModel shows them. After the session's order changes or steps are undone directly,
// Refill brings the grid up to date before it is read.
class UiAdapterTest : public QObject {
    Q_OBJECT

private slots:
    void spinEditValue_data();
    void spinEditValue();
    void spinEditSignalsEveryChangeOfItsText();
    void spinEditArrowsBringTheValueIntoRange_data();
    void spinEditArrowsBringTheValueIntoRange();
    void spinEditIgnoresTheWheel_data();
    void spinEditIgnoresTheWheel();
    void radioGroupClicksExactlyOnAChangeOfSelection();
    void gridKeepsTextsBeyondItsCount();
    void gridEditorCallsSetTextOnlyForTheUsersChanges();
    void statusPanelsGrowWhileDrawn();
    void picturesComeAtTheirSizes_data();
    void picturesComeAtTheirSizes();
};

void UiAdapterTest::spinEditValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("inside the range") << "7" << 7 << "7";
    // The range is 2 to 25. Clamping at each key would spoil ordinary typing: the 1 that begins 12
    // is below the minimum and would become 2. So 30 counts as 30 until the box is left.
    QTest::newRow("above: taken while typing, clamped on leaving") << "30" << 30 << "25";
    QTest::newRow("below: taken while typing, clamped on leaving") << "0" << 0 << "2";
    // Value gives 2 while the text stays empty, even after leaving: the minimum is a reading and
    // is not written into the box.
    QTest::newRow("empty reads as the minimum and stays") << "" << 2 << "";
    QTest::newRow("a sign alone reads as the minimum") << "+" << 2 << "+";
}

void UiAdapterTest::spinEditValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, afterLeaving);
    SpinEdit box(2, 25, 3);
    box.SetText(text);
    QCOMPARE(box.Value(), value);
    // The box is not shown and has no focus to lose, so the event that triggers the clamping is
    // sent by hand.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &leave);
    QCOMPARE(box.Text(), afterLeaving);
}

void UiAdapterTest::spinEditSignalsEveryChangeOfItsText() {
    SpinEdit box(1, 18, 6);
    QSignalSpy changed(&box, &SpinEdit::Changed);
    box.SetValue(40); // the program's writes are clamped
    QCOMPARE(box.Text(), QStringLiteral("18"));
    box.SetValue(18); // same text: no change
    // One signal for 40 brought to 18, none for writing 18 over 18.
    QCOMPARE(changed.count(), 1);
    QLineEdit* edit = box.findChild<QLineEdit*>();
    edit->selectAll();
    // The selected 18 is replaced by 1, the x is not taken, and the 2 makes it 12. That is two
    // changes, which brings the count from 1 to 3.
    QTest::keyClicks(edit, QStringLiteral("1x2"));
    QCOMPARE(box.Text(), QStringLiteral("12"));
    QCOMPARE(changed.count(), 3);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(box.Value(), 13);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(box.Text(), QStringLiteral("13"));
}

void UiAdapterTest::spinEditArrowsBringTheValueIntoRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    // An empty text already reads as 2, so the arrow cannot lower it, but it does write the 2 into
    // the box, which is one change of text.
    QTest::newRow("empty, down gives the minimum") << "" << int(Qt::Key_Down) << "2" << 1;
    QTest::newRow("sign alone, down gives the minimum") << "-" << int(Qt::Key_Down) << "2" << 1;
    QTest::newRow("below, down gives the minimum") << "0" << int(Qt::Key_Down) << "2" << 1;
    QTest::newRow("below, up gives the minimum") << "0" << int(Qt::Key_Up) << "2" << 1;
    QTest::newRow("above, up gives the maximum") << "30" << int(Qt::Key_Up) << "25" << 1;
    // From 30 an arrow in either direction goes to the nearest limit, 25, and not one step on to
    // 29.
    QTest::newRow("above, down gives the maximum") << "30" << int(Qt::Key_Down) << "25" << 1;
    QTest::newRow("at the maximum, up changes nothing") << "25" << int(Qt::Key_Up) << "25" << 0;
    QTest::newRow("at the minimum, down changes nothing") << "2" << int(Qt::Key_Down) << "2" << 0;
    QTest::newRow("inside, up steps by one") << "7" << int(Qt::Key_Up) << "8" << 1;
    // Qt's own spin box steps by ten on these keys. Both rows leave room for that, as 7 and 17 are
    // ten apart within 2 to 25, so the limits cannot hide such a step.
    QTest::newRow("page up is no step") << "7" << int(Qt::Key_PageUp) << "7" << 0;
    QTest::newRow("page down is no step") << "17" << int(Qt::Key_PageDown) << "17" << 0;
}

void UiAdapterTest::spinEditArrowsBringTheValueIntoRange() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, changes);
    SpinEdit box(2, 25, 3);
    box.SetText(text);
    // Made after SetText, so that setting up the text is not counted.
    QSignalSpy changed(&box, &SpinEdit::Changed);
    QTest::keyClick(box.findChild<QLineEdit*>(), static_cast<Qt::Key>(key));
    QCOMPARE(box.Text(), after);
    QCOMPARE(changed.count(), changes);
}

void UiAdapterTest::spinEditIgnoresTheWheel_data() {
    QTest::addColumn<int>("delta");
    // Qt gives wheel turns in eighths of a degree, and 120 is one notch of an ordinary wheel.
    QTest::newRow("wheel up") << 120;
    QTest::newRow("wheel down") << -120;
}

void UiAdapterTest::spinEditIgnoresTheWheel() {
    QFETCH(int, delta);
    // Starting at 7 leaves room both ways, so a step up or down would show.
    SpinEdit box(2, 25, 7);
    box.show();
    QSignalSpy changed(&box, &SpinEdit::Changed);
    const QPointF inside(5, 5);
    QWheelEvent turn(inside, box.mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &turn);
    QCOMPARE(box.Text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 0);
}

void UiAdapterTest::radioGroupClicksExactlyOnAChangeOfSelection() {
    RadioGroup group(QStringLiteral("Mode"), {"A", "B", "C"});
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicked(&group, &RadioGroup::Clicked);
    group.SetItemIndex(0);
    QCOMPARE(clicked.count(), 1);
    group.SetItemIndex(0);
    // A click on the button already selected is no change, so the count stays at 1.
    QTest::mouseClick(group.Item(0), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(group.Item(2), Qt::LeftButton);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicked.count(), 2);
    // New texts, as after a change of language, keep the selected position and do not count as a
    // click.
    group.SetItems({"x", "y", "z"});
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(group.Item(2)->text(), QStringLiteral("z"));
    QCOMPARE(clicked.count(), 2);
    group.SetItemIndex(-5); // brought to -1: no item selected
    QCOMPARE(group.ItemIndex(), -1);
    QVERIFY(!group.Item(2)->isChecked());
    QCOMPARE(clicked.count(), 3);
}

void UiAdapterTest::gridKeepsTextsBeyondItsCount() {
    Session session(Separators{});
    using Kind = SessionGridModel::Kind;
    StringGrid grid(new SessionGridModel(session, nullptr, Kind::Coefficients));
    session.SetOrder(5);
    grid.Model().Refill();
    QVERIFY(session.SetEntry(5, 5, QStringLiteral("7")));
    QVERIFY(session.SetEntry(4, 4, QStringLiteral("3")));
    session.SetOrder(3);
    grid.Model().Refill();
    QCOMPARE(grid.model()->rowCount(), 3);
    QCOMPARE(grid.model()->columnCount(), 3);
    // The grid's own count takes in the header row: 3 rows of the model and 1 of headers. Cells
    // counts the same way, so row 0 reads a header.
    QCOMPARE(grid.RowCount(), 4);
    // The last column's header has no plus sign. X4, which has a column after it at order 5, does
    // have one further down.
    QCOMPARE(grid.Cells(3, 0), QStringLiteral("* X3"));
    // A smaller order drops the elements beyond it: a larger one brings
    // zeros, not values the user no longer saw (undo brings them back).
    session.SetOrder(5);
    grid.Model().Refill();
    QCOMPARE(grid.Cells(5, 5), QStringLiteral(" 0"));
    QCOMPARE(grid.Cells(4, 4), QStringLiteral(" 0"));
    // The first undo takes back the second change to order 5, the next one the change to order 3.
    // That returns the session to the point where 7 and 3 had just been entered.
    session.Undo();
    session.Undo();
    grid.Model().Refill();
    QCOMPARE(grid.Cells(5, 5), QStringLiteral(" 7"));
    QCOMPARE(grid.Cells(4, 4), QStringLiteral(" 3"));
    QCOMPARE(grid.model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("* X4 +"));
    QCOMPARE(grid.Cells(5, 0), QStringLiteral("* X5"));
    QCOMPARE(grid.ColWidth(5), StringGrid::DefaultColWidth);

    // The result grids read empty until the system is solved.
    StringGrid inverse(new SessionGridModel(session, nullptr, Kind::Inverse));
    QCOMPARE(inverse.Cells(1, 1), QString());
    QVERIFY(!inverse.model()->flags(inverse.model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
}

void UiAdapterTest::gridEditorCallsSetTextOnlyForTheUsersChanges() {
    Session session(Separators{});
    QVERIFY(session.SetEntry(1, 2, QStringLiteral("5")));
    StringGrid grid(new SessionGridModel(session, &session, SessionGridModel::Kind::Coefficients));
    // Each text handed over shows in its cell: the model names the display
    // text alone as changed.
    int handedOver = 0;
    connect(grid.model(), &QAbstractItemModel::dataChanged, this,
            [&handedOver](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Counts a change that names the display role and nothing else; a notice with
                // other or no roles, such as a general one, adds nothing.
                handedOver += roles == QList<int>{Qt::DisplayRole} ? 1 : 0;
            });
    grid.SetCurrentCell(2, 1);
    QLineEdit* editor = grid.Editor();
    QCOMPARE(editor->text(), QStringLiteral(" 5"));
    QCOMPARE(editor->selectedText(), QStringLiteral(" 5"));
    // One handover for each key. The first replaces the selected text, so the element becomes 1
    // and then 12.
    QTest::keyClicks(editor, QStringLiteral("12"));
    QCOMPARE(handedOver, 2);
    QCOMPARE(session.State().A(1, 2), Extended(12));
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("12"));
    QCOMPARE(editor->text(), QStringLiteral("12")); // the typed text stays under the user's hands
    grid.SetCurrentCell(1, 2);                      // leaving and loading hand nothing over
    QCOMPARE(editor->text(), QStringLiteral(" 0"));
    QTest::keyClicks(editor, QStringLiteral("x"));
    QCOMPARE(handedOver, 3); // handed over, though no number: nothing stored
    QCOMPARE(grid.Cells(1, 2), QStringLiteral("x"));
    grid.Model().Refill(); // a refill keeps the refused text in the cell and the editor
    QCOMPARE(editor->text(), QStringLiteral("x"));
    QCOMPARE(grid.Cells(1, 2), QStringLiteral("x"));
    // The arrow leaves the cell from row 2 to row 1 with the refused x still in it, and leaving
    // does not hand the text over again.
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(handedOver, 3);
}

void UiAdapterTest::statusPanelsGrowWhileDrawn() {
    StatusPanels bar(2);
    bar.resize(300, 19);
    bar.SetText(0, QStringLiteral("a rather long panel text"));
    // The panel is widened from within its own drawing. The width is set only when it is too
    // small, so the next drawing finds it large enough and the repaints come to an end.
    bar.OnDrawPanel = [&bar](QPainter& canvas, int panel, const QRect&) {
        const int width = canvas.fontMetrics().horizontalAdvance(bar.Panels(panel).Text);
        if (bar.Panels(panel).Width < width + 10) {
            bar.SetWidth(panel, width + 10);
        }
    };
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The width grows during painting, which may come after the window is exposed, so the check is
    // repeated for a while.
    QTRY_VERIFY(bar.Panels(0).Width > 50);
    QCOMPARE(bar.PanelRect(1).left(), bar.Panels(0).Width);
    // The last panel takes what is left of the bar. The right edge of a QRect is its left plus its
    // width less 1, hence the 1 taken off here.
    QCOMPARE(bar.PanelRect(1).right(), bar.width() - 1);
}

void UiAdapterTest::picturesComeAtTheirSizes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QSize>("size");
    for (const char* name : {"bulb", "disk", "door", "folder", "letter", "page", "question", "solve"}) {
        QTest::newRow(name) << QByteArray(name) << QSize(16, 16);
    }
    QTest::newRow("flag_nl") << QByteArray("flag_nl") << QSize(28, 17);
    QTest::newRow("flag_uk") << QByteArray("flag_uk") << QSize(28, 17);
}

// Every picture the window shows is built in, at its size and at twice it,
// and drawn: not a blank image.
void UiAdapterTest::picturesComeAtTheirSizes() {
    QFETCH(QByteArray, name);
    QFETCH(QSize, size);
    const QIcon icon = Picture(name.constData());
    QVERIFY(icon.availableSizes().contains(size));
    const QImage shown = icon.pixmap(size).toImage();
    QCOMPARE(shown.size(), size);
    // One opaque point out of two is enough, because a drawing may be clear at its centre. At 16
    // by 16 the points are (8, 8) and (5, 5).
    QVERIFY(shown.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0 ||
            shown.pixelColor(size.width() / 3, size.height() / 3).alpha() > 0);
    // At a device pixel ratio of 2 a 16 by 16 picture must come with 32 by 32 pixels. An icon
    // holding just the small size would give fewer, as QIcon does not enlarge its pixmaps.
    QCOMPARE(icon.pixmap(size, 2.0).size(), size * 2);
    QCOMPARE(ProgramIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

QTEST_MAIN(UiAdapterTest)
#include "ui_adapter_test.moc"
