#include "ui/steps_window.h"

#include "ui/adapters/steps_model.h"
#include "ui/busy_cursor.h"
#include "ui/text_widths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kovrin {

namespace {

template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The matrices whose cells set the width of the value columns: the start,
// the end and two between. Cells wider than those show in full as hints.
std::vector<int> SampleSteps(int count) {
    std::vector<int> steps{0, count / 3, 2 * count / 3, count};
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

// How many cells of each of those matrices, and how many operations, set the
// widths: a change of form then formats a bounded number of values however
// large the system and its numbers (an exact value of thousands of digits
// takes microseconds). Spread evenly, they meet the widest texts, which hang
// on the form more than on the value.
constexpr int SampledCells = 64;
constexpr int SampledOperations = 16;

// Indices 0..count-1 at an even stride, at most `most` of them. A stride
// sharing no factor with `period` meets every column of a matrix read row by
// row, the constants and the identity too.
std::vector<int> Spread(int count, int most, int period = 1) {
    int stride = std::max(1, (count + most - 1) / most);
    while (std::gcd(stride, period) != 1) {
        ++stride;
    }
    std::vector<int> indices;
    for (int k = 0; k < count; k += stride) {
        indices.push_back(k);
    }
    return indices;
}

// The same order and the same coefficients and constants as typed; a zero's
// sign counts, since the 80-bit steps keep it.
bool SameSystem(const EquationState& a, const EquationState& b) {
    if (a.FRowCount != b.FRowCount) {
        return false;
    }
    for (int i = 1; i <= a.FRowCount; ++i) {
        for (int j = 1; j <= a.FRowCount + 1; ++j) {
            if (!a.Typed(i, j).SameAs(b.Typed(i, j))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

StepsWindow::StepsWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), FSession(session), FEngine(session.Engine()) {
    setObjectName(QStringLiteral("StepsWindow"));
    auto* column = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    ChkCompact = Named(new QCheckBox, "ChkCompact");
    ChkIdentity = Named(new QCheckBox, "ChkIdentity");
    BtnCopyText = Named(new QPushButton, "BtnCopyText");
    BtnCopyHtml = Named(new QPushButton, "BtnCopyHtml");
    BtnCopyLatex = Named(new QPushButton, "BtnCopyLatex");
    options->addWidget(ChkCompact);
    options->addWidget(ChkIdentity);
    options->addStretch(1);
    options->addWidget(BtnCopyText);
    options->addWidget(BtnCopyHtml);
    options->addWidget(BtnCopyLatex);
    column->addLayout(options);
    FHeading = Named(new QLabel, "LblSteps");
    column->addWidget(FHeading);
    FModel = new StepsModel(this);
    FTable = Named(new QTableView, "StepsView");
    FTable->setModel(FModel);
    FTable->setShowGrid(false);
    FTable->setWordWrap(false);
    FTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    FTable->verticalHeader()->hide();
    // Fixed heights let the view place any row without measuring the others.
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 4);
    column->addWidget(FTable, 1);
    FModel->SetPalette(palette());
    resize(StepsSettings{}.Width, StepsSettings{}.Height);

    connect(&session, &Session::Changed, this, &StepsWindow::SessionChanged);
    connect(ChkCompact, &QCheckBox::toggled, this, &StepsWindow::ShowSteps);
    connect(ChkIdentity, &QCheckBox::toggled, this, &StepsWindow::ShowSteps);
    connect(BtnCopyText, &QPushButton::clicked, this, &StepsWindow::CopyText);
    connect(BtnCopyHtml, &QPushButton::clicked, this, &StepsWindow::CopyHtml);
    connect(BtnCopyLatex, &QPushButton::clicked, this, &StepsWindow::CopyLatex);
    Retranslate();
}

StepsWindow::~StepsWindow() {
    Drop();
}

void StepsWindow::SessionChanged(Session::Changes what) {
    if (!(what & (Session::Results | Session::Display | Session::LanguageSwitched))) {
        return;
    }
    if (what & Session::LanguageSwitched) {
        Retranslate();
    }
    FStale = true;
    if (isVisible()) {
        Update();
    }
}

void StepsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FWasShown = true;
    Update();
}

void StepsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FModel->SetPalette(palette());
    }
}

std::shared_ptr<const StepTexts> StepsWindow::Steps() {
    if (FStale) {
        Update();
    }
    if (Computing()) {
        // Asked for now (a copy, a save, a print): the worker's run is
        // stopped and the steps are computed here.
        const Source source = *FSource;
        Drop();
        FSource = source;
        const BusyCursor busy;
        FComputed = ResultsEngine::Steps(source.System, source.Exact);
        MakeTexts();
        ShowSteps();
    }
    return FSteps;
}

bool StepsWindow::Computing() const {
    return FComputing;
}

void StepsWindow::Update() {
    if (!FStale) {
        return;
    }
    FStale = false;
    const std::optional<EquationState> system = FSession.EliminatedSystem();
    const bool exact = FSession.ExactEnabled();
    if (!system) {
        Drop();
    } else if (!FSource || FSource->Exact != exact || !SameSystem(FSource->System, *system)) {
        Compute(*system, exact);
    }
    MakeTexts();
    ShowSteps();
}

void StepsWindow::Compute(const EquationState& system, bool exact) {
    Drop();
    FSource = Source{system, exact};
    ++FComputations;
    if (exact && system.FRowCount > AsyncOrder) {
        StartWorker(system, exact);
        return;
    }
    const BusyCursor busy;
    FComputed = ResultsEngine::Steps(system, exact);
}

// The one place a computation leaves the GUI thread: the engine's lane for
// the steps, where a newer computation stops the older.
void StepsWindow::StartWorker(const EquationState& system, bool exact) {
    FComputing = true;
    FStop = FEngine.RunSteps(
        system, exact, [this](std::optional<ComputedSteps> computed) { TakeComputed(std::move(computed)); });
}

void StepsWindow::Drop() {
    // Never through the engine: the window may outlive the session's engine
    // by a moment when the main window is destroyed.
    if (FComputing) {
        FStop.request_stop();
    }
    FComputing = false;
    FSource.reset();
    FComputed.reset();
}

void StepsWindow::MakeTexts() {
    FSteps =
        FComputed ? std::shared_ptr<const StepTexts>(TextsOf(*FComputed, StepsFormOf(FSession))) : nullptr;
}

void StepsWindow::TakeComputed(std::optional<ComputedSteps> computed) {
    if (!FComputing) {
        return;
    }
    FComputing = false;
    FComputed = std::move(computed);
    MakeTexts();
    ShowSteps();
}

StepView StepsWindow::View() const {
    return {ChkCompact->isChecked(), ChkIdentity->isChecked(), FSession.TextLanguage()};
}

void StepsWindow::ShowSteps() {
    const StepView view = View();
    FModel->Show(FSteps, view.Compact, view.Identity, view.TextLanguage);
    if (FSteps) {
        FHeading->setText(QString::fromStdString(StepsHeading(*FSteps, view.TextLanguage)));
    } else {
        FHeading->setText(Text(Computing() ? TextId::StepsComputing : TextId::StepsNone));
    }
    SizeColumns();
}

void StepsWindow::SizeColumns() {
    if (!FSteps) {
        return;
    }
    if (!FWidths || FWidths->Font() != FTable->font()) {
        FWidths = std::make_unique<TextWidths>(FTable->font());
    }
    const QFontMetrics metrics = FTable->fontMetrics();
    int label = metrics.horizontalAdvance(Text(TextId::StepsStart));
    for (const int k : Spread(FSteps->StepCount(), SampledOperations)) {
        label = std::max(label, metrics.horizontalAdvance(FModel->OperationLabel(k + 1)));
    }
    int cell = FWidths->Width(QStringLiteral("-0"));
    const int columns = FModel->columnCount() - 1;
    for (const int step : SampleSteps(FSteps->StepCount())) {
        for (const int k : Spread(FSteps->Order() * columns, SampledCells, columns)) {
            const std::string text = FSteps->Cell(step, k / columns + 1, k % columns + 1);
            cell = std::max(cell, FWidths->Width(QString::fromStdString(text)));
        }
    }
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    FTable->horizontalHeader()->setDefaultSectionSize(cell + padding);
    FTable->horizontalHeader()->resizeSection(0, label + padding);
}

void StepsWindow::CopyText() {
    if (const auto steps = Steps()) {
        QApplication::clipboard()->setText(QString::fromStdString(StepsAsText(*steps, View())));
    }
}

void StepsWindow::CopyHtml() {
    if (const auto steps = Steps()) {
        auto* mime = new QMimeData;
        mime->setHtml(QString::fromStdString(StepsAsHtml(*steps, View())));
        mime->setText(QString::fromStdString(StepsAsText(*steps, View())));
        QApplication::clipboard()->setMimeData(mime);
    }
}

void StepsWindow::CopyLatex() {
    if (const auto steps = Steps()) {
        QApplication::clipboard()->setText(QString::fromStdString(StepsAsLatex(*steps, View())));
    }
}

bool StepsWindow::SaveSteps(const QString& name) {
    const auto steps = Steps();
    if (!steps) {
        return false;
    }
    const bool latex = QFileInfo(name).suffix().compare(QStringLiteral("tex"), Qt::CaseInsensitive) == 0;
    const std::string document = latex ? StepsAsLatex(*steps, View()) : StepsAsHtml(*steps, View());
    QSaveFile file(name);
    return file.open(QIODevice::WriteOnly) &&
           file.write(document.data(), static_cast<qint64>(document.size())) ==
               static_cast<qint64>(document.size()) &&
           file.commit();
}

void StepsWindow::PrintSteps(QPagedPaintDevice& device) {
    const auto steps = Steps();
    if (!steps) {
        return;
    }
    const BusyCursor busy;
    QTextDocument document;
    document.setHtml(QString::fromStdString(StepsAsHtml(*steps, View())));
    document.print(&device);
}

StepsSettings StepsWindow::CurrentSettings() const {
    StepsSettings settings = FApplied;
    if (FWasShown) {
        settings.Left = pos().x();
        settings.Top = pos().y();
        settings.Width = width();
        settings.Height = height();
    }
    settings.Compact = ChkCompact->isChecked();
    settings.Identity = ChkIdentity->isChecked();
    return settings;
}

bool StepsWindow::Placed() const {
    return FWasShown || (FApplied.Left != StepsSettings::NoPlace && FApplied.Top != StepsSettings::NoPlace);
}

void StepsWindow::ApplySettings(const StepsSettings& settings) {
    FApplied = settings;
    {
        const QSignalBlocker compact(ChkCompact);
        const QSignalBlocker identity(ChkIdentity);
        ChkCompact->setChecked(settings.Compact);
        ChkIdentity->setChecked(settings.Identity);
    }
    ShowSteps();
    resize(QSize(settings.Width, settings.Height).expandedTo(LeastSize));
    if (settings.Left != StepsSettings::NoPlace && settings.Top != StepsSettings::NoPlace) {
        move(settings.Left, settings.Top);
    }
}

void StepsWindow::Retranslate() {
    setWindowTitle(Text(TextId::StepsTitle));
    FTable->setAccessibleName(Text(TextId::StepsTitle));
    ChkCompact->setText(Text(TextId::StepsCompact));
    ChkIdentity->setText(Text(TextId::StepsIdentity));
    BtnCopyText->setText(Text(TextId::StepsCopyText));
    BtnCopyHtml->setText(Text(TextId::StepsCopyHtml));
    BtnCopyLatex->setText(Text(TextId::StepsCopyLatex));
    if (!FSteps) {
        FHeading->setText(Text(Computing() ? TextId::StepsComputing : TextId::StepsNone));
    }
}

} // namespace kovrin
