#pragma once
// The interface texts of both languages, fetched by language and id.
//
// Every caption, hint, dialog title, file filter and message the program shows
// in the user's language is one entry of the catalogue. The ids keep the
// catalogue's numbering (Msg(Language::English, 7) is "No solution"), so a text
// can also be asked for by number. Each language is one constant table; the
// tables are built through TextTable, which refuses at compile time a table
// with a text too few or too many. A new text is a new id before Count and one
// line in each language's table.
//
// Nothing here is mutable: the language in force is the caller's (the
// session's) business.

#include <array>
#include <cstdint>
#include <string_view>

namespace kovrin {

enum class Language : uint8_t { English = 0, Dutch = 1 };

// The settings file may hold any number: 1 is Dutch, every other English, so
// a text is always found.
constexpr Language LanguageFromNumber(int32_t number) {
    return number == 1 ? Language::Dutch : Language::English;
}

enum class TextId : int {
    Date = 0,
    Title = 1,
    MailSubject = 2,
    MailFailed = 3,
    WebFailed = 4,
    FileFormatWrong = 5,
    CannotSave = 6,
    NoSolution = 7,
    MenuFile = 8,
    MenuFileNew = 9,
    MenuFileOpen = 10,
    MenuFileSave = 11,
    MenuFileSaveAs = 12,
    MenuFileExit = 13,
    MenuOptions = 14,
    MenuToolBar = 15,
    MenuHints = 16,
    MenuFont = 17,
    MenuLanguage = 18,
    MenuEnglish = 19,
    MenuDutch = 20,
    MenuHelp = 21,
    MenuAbout = 22,
    HintNew = 23,
    HintOpen = 24,
    HintSave = 25,
    HintExit = 26,
    HintHints = 27,
    HintFont = 28,
    HintAbout = 29,
    HintEnglish = 30,
    HintDutch = 31,
    OpenTitle = 32,
    SaveAsTitle = 33,
    Coefficients = 34,
    Constants = 35,
    InverseMatrix = 36,
    Solution = 37,
    DeterminantLabel = 38,
    FileLabel = 39,
    Solve = 40,
    RowCount = 41,
    NumberDisplay = 42,
    Automatic = 43,
    Exponent = 44,
    FixedPoint = 45,
    Precision = 46,
    ExponentDigits = 47,
    DecimalDigits = 48,
    DecimalPoint = 49,
    Dot = 50,
    Comma = 51,
    DataFiles = 52,
    AllFiles = 53,
    ConditionLabel,
    ConditionHint,
    MenuPaste,
    MenuCopy,
    MenuCopyAll,
    MenuCopyFullPrecision,
    PasteNotANumber,
    HintNotANumber,
    HintStaleResults,
    SaveChanges,
    ButtonSave,
    ButtonDiscard,
    ButtonCancel,
    FontColor,
    MenuEdit,
    MenuUndo,
    MenuRedo,
    MenuUndoStep,
    MenuRedoStep,
    StepEntry,
    StepConstant,
    StepPaste,
    StepOrder,
    StepNew,
    StepOpen,
    SolveRefused,
    PasteTooLarge,
    FileValuesMissing,
    FileValuesBeyond,
    FileDetails,
    FileReason,
    FileNotFound,
    FileAccessDenied,
    InvalidFileName,
    TooManyOpenFiles,
    FileIoError,
    MenuCopySystem,
    Fraction,
    MenuExact,
    HintExact,
    ConditionHintExact,
    SourceExact,
    SourceExactOverflowed,
    SourceComputing,
    SourceTooCostly,
    SourceSwitchedOff,
    SourceInterrupted,
    MenuView,
    MenuSteps,
    HintSteps,
    MenuSaveSteps,
    MenuPrint,
    StepsTitle,
    StepsIdentity,
    StepsCompact,
    StepsCopyText,
    StepsCopyHtml,
    StepsCopyLatex,
    StepsNone,
    StepsStart,
    StepsHeadingExact,
    StepsHeadingFloat,
    StepsNoPivot,
    StepsOverflow,
    StepsOverflowDeterminant,
    StepsHtmlFiles,
    StepsLatexFiles,
    StepsCannotSave,
    StepsComputing,
    // %1: why Qt's printing could not be loaded
    PrintingUnavailable,
    // %1: the file's full path
    RecentFileMissing,
    ErrorTitle,
    FloatOverflow,
    CountRow,
    CountRows,
    CountValue,
    CountValues,
    FileValueMissing,
    FileValueBeyond,
    FileEmpty,
    FileBadOrder,
    FilePlaceOrder,
    FilePlaceCoefficient,
    FilePlaceConstant,
    FileNotANumber,
    FileOutOfRange,
    // the 80-bit elimination found no pivot: it cannot tell none from infinitely many
    NoUniqueSolution,
    InfinitelyMany,
    // %1: the rank of the coefficients
    RankOf,
    // %1: one free unknown, "X3"
    FreeOne,
    // %1: the free unknowns, "X3, X4"
    FreeMany,
    // %1: the combination of rows, "R1 - 2 R2 + R3"; %2: the constant it leaves
    Contradiction,
    ParticularSolution,
    NoInverse,
    // %1: the rank of the coefficients
    CoefficientsSingular,
    // %1: the row of the reduced matrix; %2: its constant
    StepsReadsNone,
    // The Edit menu's clipboard commands
    MenuEditCopy,
    MenuEditPaste,
    MenuEditCopySystem,
    MenuEditSelectAll,
    // What screen readers call the parts of the main window
    AccessMenuBar,
    AccessToolBar,
    // the tool bar's button for the commands it has no room for
    AccessToolBarMore,
    AccessStatusBar,
    AccessDeterminant,
    AccessCondition,
    AccessFile,
    // the status panel saying which results are shown
    AccessSource,
    // the hint of a refused fraction over zero; %1: what the cell holds
    HintZeroDenominator,
    // the hint of a value shown rounded in the Fraction form; %1: its exact fraction
    HintExactValue,
    // the Edit menu's copy of the selected values as reduced fractions
    MenuEditCopyFractions,
    // a refused fraction over 0 stops Solve and Save; %1: the grid, %2: row, %3: column, %4: the text
    SolveRefusedOverZero,
    // the settings file could not be written; %1: its full path
    SettingsWriteFailed,
    // a command ended by an error the program did not foresee; the reason follows it
    CommandFailed,
    OutOfMemory,
    Count
};

inline constexpr int TextCount = static_cast<int>(TextId::Count);

using TextTable = std::array<std::string_view, TextCount>;

// Builds a language's table from exactly one text per id, in id order.
template <std::size_t N> constexpr TextTable MakeTextTable(const char* const (&texts)[N]) {
    static_assert(N == TextCount, "a language table needs exactly one text per id");
    TextTable table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = texts[i];
    }
    return table;
}

// The table of a language.
const TextTable& Texts(Language language);

// The text of id in language; never fails.
std::string_view Msg(Language language, TextId id);

// The text of a catalogue number; throws std::out_of_range for a number
// outside 0..TextCount-1.
std::string_view Msg(Language language, int number);

} // namespace kovrin
