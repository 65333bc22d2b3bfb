#include "texts/language_tables.h"

namespace kovrin {

// One line per text id, in id order.
constinit const TextTable EnglishTexts = MakeTextTable({
    "March 29, 2000",                  // 0
    "Gauss-Jordan matrix elimination", // 1
    "About",                           // 2
    "failed to create e-mail",         // 3
    "failed to launch web browser",    // 4
    "File format or data incorrect",   // 5
    "Unable to save data",             // 6
    "No solution",                     // 7
    "&File",                           // 8
    "&New",                            // 9
    "&Open...",                        // 10
    "&Save",                           // 11
    "Save &As...",                     // 12
    "E&xit",                           // 13
    "&Options",                        // 14
    "&ToolBar",                        // 15
    "&Hints",                          // 16
    "&Font",                           // 17
    "&Language",                       // 18
    "&English",                        // 19
    "&Dutch",                          // 20
    "&Help",                           // 21
    "&About...",                       // 22
    "New",                             // 23
    "Open",                            // 24
    "Save",                            // 25
    "Exit",                            // 26
    "Hints",                           // 27
    "Font",                            // 28
    "About",                           // 29
    "English",                         // 30
    "Dutch",                           // 31
    "Open",                            // 32
    "Save As",                         // 33
    "Coefficients",                    // 34
    "Constants",                       // 35
    "Inverse matrix",                  // 36
    "Solution",                        // 37
    "Determinant:",                    // 38
    "File:",                           // 39
    "Solve",                           // 40
    "Number of Rows",                  // 41
    "Number Display",                  // 42
    "Automatic",                       // 43
    "Exponent",                        // 44
    "Fixed Point",                     // 45
    "Precision",                       // 46
    "Exponent Digits",                 // 47
    "Decimal Digits",                  // 48
    "Decimal Point",                   // 49
    "Dot",                             // 50
    "Comma",                           // 51
    "data files",                      // 52
    "all files",                       // 53
    "Condition number:",
    // %1: the number of significant digits
    "Rounding in 80 bits may spoil digits of these results: only about %1 significant digits can be trusted",
    "Paste",
    "Copy",
    "Copy all",
    "Copy with full precision",
    "Nothing was pasted: the value in row %1, column %2 of the pasted text is not a number: \"%3\"",
    "Not a number; the cell still holds %1",
    "These results belong to the previous input; Solve brings them up to date",
    "Save changes?",
    "Save",
    "Discard",
    "Cancel",
    "&Color...",
    "&Edit",
    "&Undo",
    "&Redo",
    // %1: the step, one of the Step texts
    "&Undo %1",
    // %1: the step, one of the Step texts
    "&Redo %1",
    // %1: row, %2: column
    "typing in row %1, column %2",
    // %1: the row
    "typing in constant %1",
    "paste",
    // %1: the new N
    "number of rows %1",
    "new",
    // %1: the file's name
    "open %1",
    // %1: the grid's caption, %2: row, %3: column, %4: the text in the cell
    "%1, row %2, column %3 holds \"%4\", which is not a number. Correct it first.",
    // %1, %2: the block's rows and values per row ("2 rows", "3 values"); %3, %4: where it was pasted;
    // %5, %6: the room there
    "Nothing was pasted: the pasted text has %1 of %2, but from row %3, column %4 there is room "
    "for %5 of %6",
    // %1: values read, %2: values needed, %3: N, %4: values missing
    "The file holds %1 of the %2 values of a system of %3 rows: the last %4 were missing and are 0.",
    // %1: values beyond, %2: values needed, %3: N
    "The file holds %1 values more than the %2 of a system of %3 rows; they were not read.",
    // %1: the file's full name
    "File: %1",
    // %1: the system's text for the error
    "Reason: %1",
    "File not found",
    "File access denied",
    "Invalid filename",
    "Too many open files",
    // %1: the system's error number
    "I/O error %1",
    "Copy system",
    "Fraction",
    "&Exact results",
    "Exact results for the numbers as typed",
    // %1: the condition number
    "Results exact for the numbers as typed; a relative change e in them can change the results by up to "
    "about %1 x e",
    "Exact results",
    "Exact (the 80-bit run overflowed)",
    "Computing exact results...",
    "Rounded (80-bit): exact too costly",
    "Rounded (80-bit): exact switched off",
    "Rounded (80-bit): exact stopped by an edit",
    "&View",
    "&Steps",
    "The elimination step by step",
    "Save s&teps as...",
    "&Print...",
    "Steps",
    "Show the identity columns",
    "One matrix per column",
    "Copy as text",
    "Copy as HTML",
    "Copy as LaTeX",
    "Solve a system to see its steps",
    "Start",
    "Gauss-Jordan elimination in exact arithmetic",
    "Gauss-Jordan elimination in 80-bit arithmetic",
    "No pivot in column %1: the system has no unique solution",
    // %1, %2: the row and column of the cell; %3: the pivot column
    "Floating point overflow in row %1, column %2 while column %3 was being eliminated",
    "Floating point overflow in the determinant at column %1",
    "HTML files",
    "LaTeX files",
    "The steps could not be saved to %1",
    "Computing the steps...",
    // %1: why Qt's printing could not be loaded
    "Printing is not available here: %1",
    // %1: the file's full path
    "The file %1 no longer exists and was removed from the list.",
    // the title of the box that tells a settings file could not be written
    "Error",
    // an opened or solved system whose 80-bit elimination overflowed
    "Floating point overflow",
    // counts named in messages, one and more than one
    "1 row",
    "%1 rows",
    "1 value",
    "%1 values",
    // as the two file messages above, for one value
    "The file holds %1 of the %2 values of a system of %3 rows: the last value was missing and is 0.",
    "The file holds 1 value more than the %1 of a system of %2 rows; it was not read.",
    // why a data file is no system; %1: the file's full path
    "The file %1 is empty: it holds no system.",
    // %2: the order it gave
    "The file %1 gives %2 as the number of rows; a system has 2 to 25 rows.",
    // where a refused value stood
    "the number of rows",
    "the coefficient in row %1, column %2",
    "the constant of row %1",
    // %2: where (one of the three above), %3: what stood there
    "In the file %1, %2 reads \"%3\", which is not a number.",
    "In the file %1, %2 reads \"%3\", a number beyond the range the program can hold.",
    // the 80-bit elimination found no pivot: it cannot tell none from infinitely many
    "No unique solution",
    "Infinitely many solutions",
    // %1: the rank of the coefficients
    "Rank %1",
    // %1: one free unknown, "X3"
    "%1 is free",
    // %1: the free unknowns, "X3, X4"
    "%1 are free",
    // %1: the combination of rows, "R1 - 2 R2 + R3"; %2: the constant it leaves
    "%1 gives 0 = %2",
    "Particular solution",
    "A has no inverse",
    // %1: the rank of the coefficients
    "A is singular, rank %1",
    // %1: the row of the reduced matrix; %2: its constant
    "Row %1 reads 0 = %2: no solution",
    "&Copy",
    "&Paste",
    "Copy &system",
    "Select &all",
    // What screen readers call the parts of the main window
    "Menu bar",
    "Tool bar",
    "More commands",
    "Status bar",
    "Determinant",
    "Condition number",
    "File",
    "Results shown",
    "A fraction cannot have 0 below the line; the cell still holds %1",
    "Rounded; the exact value is %1",
    "Copy as &fractions",
    "%1, row %2, column %3 holds \"%4\", a fraction with 0 below the line. Correct it first.",
    "Unable to write to %1",
    "The command could not be completed.",
    "There is not enough memory.",
});

} // namespace kovrin
