// Every text of every window reads on what is behind it, judged from the
// pixels of the rendered windows under a light and two dark palettes: the
// main window with a typed system, its results (greyed after an edit), a
// refused cell and the status bar; the Steps window with its marked rows;
// the About box with its links. The palette is changed while the windows
// are up, as a desktop's switch to dark does.
//
// From pixels, whatever font the machine has: in the rectangle of one text
// the background is the most frequent colour, and the text is the pixel
// farthest from it in luminance (antialiased edges lie between the two, so
// only the extreme pixel tells the text's own colour).

#include "tests/support/window_fixture.h"

#include "core/defaults.h"
#include "ui/about_box.h"
#include "ui/adapters/readable_colors.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/data_panel.h"
#include "ui/main_window.h"
#include "ui/steps_window.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QtTest>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// A dark palette from its main roles; the shades of the bevels follow the
// button colour as Qt derives them.
QPalette DarkPalette(const QColor& window, const QColor& base, const QColor& button, const QColor& text,
                     const QColor& highlight, const QColor& link, const QColor& disabled) {
    QPalette palette(button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                            QPalette::ToolTipText, QPalette::HighlightedText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window.lighter(130));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::Link, link);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}

// The dark palette many programs give Fusion.
QPalette FusionDark() {
    return DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42), QColor(53, 53, 53), Qt::white,
                       QColor(42, 130, 218), QColor(42, 130, 218), QColor(127, 127, 127));
}

// The colours of one text's rectangle and their contrast.
struct Reading {
    QColor Back;
    QColor Text;
    double Ratio = 1;
};

Reading Read(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    Reading reading;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            reading.Back = QColor(count.key());
        }
    }
    reading.Text = reading.Back;
    const double back = RelativeLuminance(reading.Back);
    double farthest = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double distance = std::abs(RelativeLuminance(QColor(count.key())) - back);
        if (distance > farthest) {
            farthest = distance;
            reading.Text = QColor(count.key());
        }
    }
    reading.Ratio = ContrastRatio(reading.Text, reading.Back);
    return reading;
}

// Collects the texts that do not read, each said with its place and colours.
class ContrastCheck {
public:
    explicit ContrastCheck(QWidget* window) : FWindow(window), FImage(window->grab().toImage()) {}

    // area in the coordinates of widget
    void Text(const QWidget* widget, const QRect& area, const QString& what) {
        const QRect placed(widget->mapTo(FWindow, area.topLeft()), area.size());
        const Reading reading = Read(FImage, placed);
        ++FChecked;
        if (reading.Ratio < LeastContrast) {
            FFailures << QStringLiteral("%1: %2 on %3, %4 : 1")
                             .arg(what, reading.Text.name(), reading.Back.name())
                             .arg(reading.Ratio, 0, 'f', 2);
        }
    }
    // Every cell with a text of a table view, and its header sections.
    void Table(const QTableView* view, const QString& name) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex cell = model->index(row, col);
                const QRect area = view->visualRect(cell);
                if (model->data(cell).toString().trimmed().isEmpty() ||
                    !view->viewport()->rect().contains(area)) {
                    continue;
                }
                // Clear of the grid lines and of the editor's frame.
                Text(view->viewport(), area.adjusted(2, 2, -3, -3),
                     QStringLiteral("%1 (%2, %3)").arg(name).arg(row + 1).arg(col + 1));
            }
        }
        const QHeaderView* header = view->horizontalHeader();
        for (int section = 0; header->isVisible() && section < model->columnCount(); ++section) {
            if (model->headerData(section, Qt::Horizontal).toString().trimmed().isEmpty()) {
                continue;
            }
            const QRect area(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                             header->height());
            Text(header->viewport(), area.adjusted(2, 2, -3, -3),
                 QStringLiteral("%1 header %2").arg(name).arg(section + 1));
        }
    }
    void Labels() {
        for (const QLabel* label : FWindow->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                Text(label, label->contentsRect(), QStringLiteral("label ") + label->objectName());
            }
        }
    }

    int Checked() const { return FChecked; }
    const QStringList& Failures() const { return FFailures; }
    void Save(const QString& name) const { FImage.save(name); }

private:
    QWidget* FWindow;
    QImage FImage;
    int FChecked = 0;
    QStringList FFailures;
};

} // namespace

class PaletteContrastTest : public WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyTextReads_data();
    void everyTextReads();
    void storedGridColourComesBackWithALightPalette();

private:
    // A solved 3 x 3 system, then a text that is no number typed into one
    // coefficient, which greys the results.
    void EnterSystem();
    void CheckMain(ContrastCheck& check);
    void CheckSteps(ContrastCheck& check);
};

void PaletteContrastTest::init() {
    ShowInFreshFolder();
}

void PaletteContrastTest::cleanup() {
    TearDownWindow();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void PaletteContrastTest::everyTextReads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("window");
    const QPalette light = QApplication::style()->standardPalette();
    // The roles of a widespread qt6ct "darker" scheme: a mid-grey base.
    const QPalette darker =
        DarkPalette(QColor(0x22, 0x20, 0x20), QColor(0x3d, 0x3d, 0x3d), QColor(0x42, 0x42, 0x45), Qt::white,
                    QColor(0x12, 0x60, 0x8a), QColor(0x09, 0x86, 0xd3), QColor(0x80, 0x80, 0x80));
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", light}, {"dark", FusionDark()}, {"darker grey", darker}};
    for (const auto& [name, palette] : palettes) {
        for (const char* window : {"main", "steps", "about"}) {
            QTest::addRow("%s, %s window", name, window) << palette << QString::fromLatin1(window);
        }
    }
}

void PaletteContrastTest::everyTextReads() {
    QFETCH(QPalette, palette);
    QFETCH(QString, window);
    EnterSystem();
    QApplication::setPalette(palette);
    QWidget* shown = FWindow.get();
    if (window == QLatin1String("steps")) {
        Run("MnuViewSteps");
        shown = &FWindow->Steps();
    } else if (window == QLatin1String("about")) {
        shown = &FWindow->About();
        shown->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::processEvents();
    ContrastCheck check(shown);
    if (window == QLatin1String("main")) {
        CheckMain(check);
    } else if (window == QLatin1String("steps")) {
        CheckSteps(check);
    }
    check.Labels();
    QString picture = QDir::temp().filePath(
        QStringLiteral("kovrin-contrast-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
    check.Save(picture.replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')));
    QVERIFY2(check.Failures().isEmpty(), qPrintable(check.Failures().join(QLatin1Char('\n'))));
    QVERIFY(check.Checked() > 0);
    if (window == QLatin1String("about")) {
        shown->hide();
    }
}

void PaletteContrastTest::storedGridColourComesBackWithALightPalette() {
    StringGrid* matrix = Grid("GridInpMatrix");
    const QColor navy(0, 0, 128);
    QCOMPARE(matrix->palette().color(QPalette::Text), navy);
    QApplication::setPalette(FusionDark());
    QApplication::processEvents();
    QCOMPARE(matrix->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(matrix->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // What is drawn gave way; what the settings keep did not.
    QCOMPARE(FWindow->GridColor(), navy);
    QCOMPARE(FWindow->CurrentSettings().FontColor, DefaultFontColor);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    QCOMPARE(matrix->palette().color(QPalette::Text), navy);
    QCOMPARE(matrix->horizontalHeader()->palette().color(QPalette::ButtonText), navy);
}

void PaletteContrastTest::EnterSystem() {
    // The grids keep their stored navy, which reads on white and not on dark grey.
    Fill(3, [](int i, int j) { return QString::number(i == j ? 10 * i + j : i - j); });
    Solve();
    QVERIFY(FWindow->Model().Rounded().FSolved);
    Type("GridInpMatrix", 2, 1, QStringLiteral("7x"));
    StringGrid* matrix = Grid("GridInpMatrix");
    QVERIFY(matrix->Model().Refused(2, 1));
    // The editor's selection would stand for the cell's text.
    for (StringGrid* grid : FWindow->Data().Grids()) {
        if (grid->Editor()) {
            grid->Editor()->deselect();
        }
    }
    WaitForSizing();
}

void PaletteContrastTest::CheckMain(ContrastCheck& check) {
    const int before = check.Checked();
    for (const StringGrid* grid : FWindow->Data().Grids()) {
        check.Table(grid, grid->objectName());
    }
    // The grids' cells and headers: 3 x 3 + 3 + 3 x 3 + 3 texts at least.
    QVERIFY(check.Checked() - before >= 24);
    const StatusPanels& bar = FWindow->Status();
    for (int panel = 0; panel < bar.Count(); ++panel) {
        if (bar.Panels(panel).Text.trimmed().isEmpty()) {
            continue;
        }
        // Within the bevel of a sunken panel.
        check.Text(&bar, bar.PanelRect(panel).adjusted(2, 4, -4, -2),
                   QStringLiteral("status panel %1").arg(panel));
    }
}

void PaletteContrastTest::CheckSteps(ContrastCheck& check) {
    StepsWindow& steps = FWindow->Steps();
    QTRY_VERIFY(steps.Table()->model()->rowCount() > 0);
    const QAbstractItemModel* model = steps.Table()->model();
    // The rows in view hold marked cells: the check reaches them.
    int marked = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex first = model->index(row, 1);
        if (steps.Table()->viewport()->rect().contains(steps.Table()->visualRect(first)) &&
            model->data(first, Qt::BackgroundRole).isValid()) {
            ++marked;
        }
    }
    QVERIFY(marked > 0);
    check.Table(steps.Table(), QStringLiteral("steps"));
}

QTEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
