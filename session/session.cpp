#include "session/session.h"

#include "core/elimination.h"
#include "files/equation_file.h"

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

constexpr int MinPrecision = 1;
constexpr int MaxPrecision = 18;

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

} // namespace

Session::Session(Separators regional, QObject* parent) : QObject(parent), FSeparators(regional) {
    FState.FRowCount = 3;
}

int Session::MinDigits() const {
    return FDisplayMode == DisplayFixedPoint ? 0 : 1;
}

int Session::MaxDigits() const {
    return FDisplayMode == DisplayFixedPoint ? 18 : 3;
}

QString Session::Text(TextId id) const {
    const std::string_view text = Msg(TextLanguage(), id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Session::FormatValue(Extended value) const {
    return QString::fromStdString(kovrin::FormatValue(value, FFormat, FPrecision, FDigits, FSeparators));
}

void Session::ResetDigits(Changes& what) {
    const int digits = FDisplayMode == DisplayFixedPoint ? 4 : 2;
    if (digits != FDigits) {
        FDigits = digits;
        what |= Display;
    }
}

void Session::FollowSeparatorItem(Changes& what) {
    const int item = FSeparators.Decimal == ',' ? 1 : 0;
    if (item != FSeparatorItem) {
        FSeparatorItem = item;
        FSeparators.Thousands = item == 1 ? '.' : ',';
        what |= Display;
    }
}

bool Session::Eliminated(Changes what) {
    // Whatever the elimination leaves, the window shows the state as it is.
    struct Announce {
        Session& session;
        Changes what;
        ~Announce() { emit session.Changed(what); }
    } announce{*this, what | Input | Results};
    Eliminate(FState);
    return FState.FSolved;
}

bool Session::Solve() {
    return Eliminated({});
}

void Session::New() {
    ClearMatrix(FState);
    MarkUnmodified();
    FFileName.clear();
    Changes what = FileNameSet;
    ResetDigits(what);
    Eliminated(what);
}

Session::OpenResult Session::Open(const QString& name) {
    if (LoadEquationFile(NativePath(name), FState) != LoadResult::Loaded) {
        return OpenResult::FormatWrong;
    }
    FFileName = name;
    MarkUnmodified();
    Changes what = FileNameSet | Order;
    ResetDigits(what);
    return Eliminated(what) ? OpenResult::Solved : OpenResult::NotSolved;
}

bool Session::WriteTo(const QString& name) const {
    try {
        SaveEquationFile(NativePath(name), FState);
    } catch (const std::exception&) {
        // Every failure of a save means the same to the user.
        return false;
    }
    return true;
}

bool Session::Save() {
    if (FFileName.isEmpty() || !WriteTo(FFileName)) {
        return false;
    }
    MarkUnmodified();
    emit Changed(FileNameSet);
    return true;
}

bool Session::SaveAs(const QString& name) {
    // A name whose file was never written is no file of the user's: keeping
    // the earlier one lets Save go on writing where the system really is.
    if (name.isEmpty() || !WriteTo(name)) {
        return false;
    }
    FFileName = name;
    MarkUnmodified();
    emit Changed(FileNameSet);
    return true;
}

void Session::MarkUnmodified() {
    FKeptOrder = FState.FRowCount;
    std::copy(&FState.FMatrix[0][0], &FState.FMatrix[0][0] + MaxOrder * MatrixColumns, &FKeptMatrix[0][0]);
}

bool Session::Modified() const {
    const int n = FState.FRowCount;
    if (n != FKeptOrder) {
        return true;
    }
    // A negative zero is written with its sign, so it differs from +0 here too.
    const auto same = [](Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            if (!same(FState.A(i, j), FKeptMatrix[i - 1][j - 1])) {
                return true;
            }
        }
    }
    return false;
}

void Session::SetOrder(int n) {
    n = std::clamp(n, MinOrder, MaxOrder);
    if (n == FState.FRowCount) {
        return;
    }
    // The workspace holds an elimination of the old order; read with the new
    // one it would show cells that are no results at all.
    FState.FSolved = false;
    FState.FRowCount = n;
    emit Changed(Order | Results);
}

bool Session::SetEntry(int row, int col, const QString& text) {
    const auto number = ParseEntry(text.toStdString(), FSeparators.Decimal);
    if (!number) {
        return false;
    }
    FState.A(row, col) = *number;
    emit Changed(Entry);
    return true;
}

void Session::TakeDisplayMode(int mode) {
    FDisplayMode = std::clamp(mode, -1, DisplayFixedPoint);
    if (FDisplayMode >= 0) {
        constexpr FloatFormat forms[] = {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Number};
        FFormat = forms[FDisplayMode];
    }
}

void Session::SetDisplayMode(int mode) {
    TakeDisplayMode(mode);
    Changes what = Display;
    ResetDigits(what);
    emit Changed(what);
}

void Session::SetPrecision(int precision) {
    FPrecision = precision;
    emit Changed(Display);
}

void Session::SetDigits(int digits) {
    FDigits = digits;
    emit Changed(Display);
}

void Session::SetDecimalSeparator(char separator) {
    FSeparators.Decimal = separator;
    Changes what = Display;
    FollowSeparatorItem(what);
    emit Changed(what);
}

void Session::SwitchLanguage(Language language) {
    FSeparators.Decimal = language == Language::Dutch ? ',' : '.';
    FLanguage = static_cast<uint8_t>(language);
    Changes what = LanguageSwitched;
    FollowSeparatorItem(what);
    ResetDigits(what);
    emit Changed(what);
}

void Session::ToggleHints() {
    FHints = !FHints;
    Changes what = Hints;
    ResetDigits(what);
    emit Changed(what);
}

void Session::SetToolBarShown(bool shown) {
    FToolBar = shown;
    emit Changed(ToolBar);
}

void Session::SetGridFont(const GridFont& font, int32_t color) {
    FFont = font;
    FColor = color;
    emit Changed(FontSet | Input | Results);
}

void Session::StartUp(const Settings& stored) {
    FFont.Family = stored.FontName;
    SetFontSize(FFont, stored.FontSize);
    // A negative number names a system colour, which the grids cannot take.
    if (stored.FontColor >= 0) {
        FColor = stored.FontColor;
    }
    FFont.Weight = stored.FontBold ? 700 : 400;
    FFont.Italic = stored.FontItalic;
    FFont.Underline = false;
    FFont.StrikeOut = false;
    FToolBar = stored.Toolbar;
    FHints = stored.Hints;
    FLanguage = static_cast<uint8_t>(stored.Language);
    FState.FRowCount = std::clamp(stored.RowCount, MinOrder, MaxOrder);
    FState.FSolved = false;
    TakeDisplayMode(stored.NumDispl);
    FPrecision = std::clamp(stored.Precision, MinPrecision, MaxPrecision);
    FSeparators.Decimal = stored.DecSep;
    Changes what =
        Input | Order | Results | Display | FontSet | ToolBar | Hints | LanguageSwitched | FileNameSet;
    FollowSeparatorItem(what);
    ClearMatrix(FState);
    MarkUnmodified();
    ResetDigits(what);
    emit Changed(what);
}

Settings Session::CurrentSettings(const Settings& placement, int dotsPerInch) const {
    Settings current = placement;
    current.FontName = FFont.Family;
    current.FontSize = FontPoints(FFont, dotsPerInch);
    current.FontColor = FColor;
    current.FontBold = FFont.Bold();
    current.FontItalic = FFont.Italic;
    current.Toolbar = FToolBar;
    current.Hints = FHints;
    current.Language = FLanguage;
    current.RowCount = FState.FRowCount;
    current.NumDispl = FDisplayMode;
    current.Precision = FPrecision;
    current.Digits = FDigits;
    current.DecSep = FSeparators.Decimal;
    return current;
}

} // namespace kovrin
