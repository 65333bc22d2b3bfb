/*
 * Writes the steps of an elimination as plain text, HTML, LaTeX or JSON. The first three walk the
 * blocks that StepBlocks makes for the view, and write a heading, then the operations and one
 * matrix per block, then the ending if there is one. A block whose LastStep lies before its
 * FirstStep is the start matrix, with no operation. JSON takes no view: it gives every step with
 * its own matrix. Rows, columns and steps count from 1, and step 0 is the matrix before any
 * operation.
 */
#include "session/step_documents.h"

#include "session/step_answer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kovrin {
namespace {

// The first value goes to %1, the next to %2 and so on, each at its first place only; a marker the
// pattern lacks is passed over.
std::string Replaced(std::string_view pattern, const std::vector<int>& values) {
    std::string text(pattern);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string marker = "%" + std::to_string(i + 1);
        if (const auto at = text.find(marker); at != std::string::npos) {
            text.replace(at, marker.size(), std::to_string(values[i]));
        }
    }
    return text;
}

int ShownColumns(const StepTexts& steps, const StepView& view) {
    // Without the identity part a matrix shows the coefficients and the right-hand side, so 4
    // columns for order 3.
    return view.Identity ? steps.Width() : steps.Order() + 1;
}

// The rows the steps of a block changed.
std::vector<bool> ChangedRows(const StepTexts& steps, const StepBlock& block) {
    // One entry more than there are rows, so that row numbers index it directly; entry 0 stays
    // unused.
    std::vector<bool> changed(static_cast<size_t>(steps.Order() + 1), false);
    for (int s = block.FirstStep; s <= block.LastStep; ++s) {
        const OperationShape op = steps.Shape(s);
        changed[static_cast<size_t>(op.Row)] = true;
        // A swap alters both rows. Otherwise only op.Row is marked, the other row being merely the
        // one that is read.
        if (op.Kind == OperationKind::Swap) {
            changed[static_cast<size_t>(op.Other)] = true;
        }
    }
    return changed;
}

// The pivot a block works with, as (row, column); none for the start.
int PivotOf(const StepTexts& steps, const StepBlock& block) {
    // The first step's pivot column stands for the whole block. The 0 of a start block matches no
    // cell, since the callers count rows and columns from 1.
    return block.LastStep >= block.FirstStep ? steps.PivotColumn(block.FirstStep) : 0;
}

// --- plain text ---

std::string TextMatrix(const StepTexts& steps, int step, int columns) {
    // Two passes: the widest cell of each column must be known before the first line can be
    // padded.
    const int n = steps.Order();
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(n));
    std::vector<size_t> widths(static_cast<size_t>(columns), 0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= columns; ++j) {
            cells[static_cast<size_t>(i - 1)].push_back(steps.Cell(step, i, j));
            widths[static_cast<size_t>(j - 1)] =
                std::max(widths[static_cast<size_t>(j - 1)], cells[static_cast<size_t>(i - 1)].back().size());
        }
    }
    std::string text;
    for (const auto& row : cells) {
        std::string line;
        for (int j = 1; j <= columns; ++j) {
            // A bar stands before the right-hand side and before the identity part: for order 3,
            // before columns 4 and 5.
            line += (j == n + 1 || j == n + 2) ? " | " : "  ";
            const std::string& cell = row[static_cast<size_t>(j - 1)];
            // Padding on the left aligns the cells to the right. The width is the largest in the
            // column, so the subtraction cannot wrap below zero.
            line += std::string(widths[static_cast<size_t>(j - 1)] - cell.size(), ' ') + cell;
        }
        text += line + "\n";
    }
    return text;
}

// --- HTML ---

std::string Escaped(const std::string& text) {
    // Going through the text once keeps the ampersand of an entity just written from being escaped
    // again. The bytes of a UTF-8 character are all outside ASCII and pass unchanged.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

Notation HtmlNotation() {
    Notation n = PlainNotation();
    n.Becomes = " \u2190 ";
    n.Exchange = " \u2194 ";
    n.Minus = " \u2212 ";
    // This puts markup into the operation text, so the finished line can no longer be escaped as a
    // whole. Number therefore escapes its own text, and any sign set here goes into the page as it
    // stands.
    n.Row = [](int row) { return "R<sub>" + std::to_string(row) + "</sub>"; };
    n.Number = [](const std::string& number) { return Escaped(Bracketed(number)); };
    return n;
}

std::string HtmlMatrix(const StepTexts& steps, const StepBlock& block, int columns) {
    const int n = steps.Order();
    // The shading covers every row touched in the whole block, while the cells come from the one
    // matrix shown for it.
    const std::vector<bool> changed = ChangedRows(steps, block);
    const int pivot = PivotOf(steps, block);
    std::string html = "<table class=\"matrix\">\n";
    for (int i = 1; i <= n; ++i) {
        html += changed[static_cast<size_t>(i)] ? "<tr class=\"changed\">" : "<tr>";
        for (int j = 1; j <= columns; ++j) {
            std::string classes = (j == n + 1 || j == n + 2) ? "bar" : "";
            if (i == pivot && j == pivot) {
                classes += classes.empty() ? "pivot" : " pivot";
            }
            html += classes.empty() ? "<td>" : "<td class=\"" + classes + "\">";
            html += Escaped(steps.Cell(block.MatrixStep, i, j)) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// The class names must match those written by HtmlMatrix and StepsAsHtml. A cell's background is
// painted over that of its row, so the pivot stands out inside a changed row as well.
constexpr const char* HtmlStyle = "table.matrix { border-collapse: collapse; margin: 4px 0 12px 0; }\n"
                                  "td { padding: 1px 8px; text-align: right; }\n"
                                  "td.bar { border-left: 1px solid black; }\n"
                                  "tr.changed { background-color: #fff3c4; }\n"
                                  "td.pivot { background-color: #ffd27f; font-weight: bold; }\n"
                                  "p.operation { margin: 8px 0 0 0; font-family: serif; }\n";

// --- LaTeX ---

std::string LatexText(const std::string& text) {
    // For running text outside math mode, that is the heading and the ending. The empty braces
    // after a command end its name, or give the accent nothing to sit on, so the next letter is
    // not drawn in. One pass keeps those braces from being escaped themselves.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += std::string("\\") + c;
            break;
        case '^':
            out += "\\^{}";
            break;
        case '~':
            out += "\\~{}";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A number's text in math mode: "-2/3" becomes -\frac{2}{3}, an exponent
// letter stays upright, a decimal comma loses the space math gives it.
std::string LatexNumber(const std::string& number) {
    if (const auto bar = number.find('/'); bar != std::string::npos) {
        // The sign is taken off first so that it stands before the whole fraction and not in the
        // numerator. For "-2/3" the bar is at 2, the numerator is the one character from 1, and
        // the rest after the bar is "3". Both parts go through this function again for their
        // commas and letters.
        const bool negative = number[0] == '-';
        const std::string numerator = number.substr(negative ? 1 : 0, bar - (negative ? 1 : 0));
        return std::string(negative ? "-" : "") + "\\frac{" + LatexNumber(numerator) + "}{" +
               LatexNumber(number.substr(bar + 1)) + "}";
    }
    std::string out;
    for (const char c : number) {
        // Math mode would set a comma and a plus with space around them and drop a blank. Braces
        // take the space away and a thin space keeps the blank: "1,5E+03" becomes
        // 1{,}5\mathrm{E}{+}03.
        if (c == ',') {
            out += "{,}";
        } else if (c == ' ') {
            out += "\\,";
        } else if (c == '+') {
            out += "{+}";
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += std::string("\\mathrm{") + c + "}";
        } else {
            out += c;
        }
    }
    return out;
}

Notation LatexNotation() {
    // Does not start from PlainNotation as the HTML one does, so each sign used in an operation
    // has to be set here.
    Notation n;
    n.Becomes = " \\leftarrow ";
    n.Exchange = " \\leftrightarrow ";
    n.Plus = " + ";
    n.Minus = " - ";
    n.Divide = " / ";
    n.Times = " ";
    n.Row = [](int row) { return "R_{" + std::to_string(row) + "}"; };
    n.Number = [](const std::string& number) {
        const std::string math = LatexNumber(number);
        // Bracketed is used as a test: if it changes the plain text, the number needs brackets.
        // They are then written as \left( and \right), which grow with a fraction. The test needs
        // the text from before the conversion.
        return Bracketed(number) == number ? math : "\\left(" + math + "\\right)";
    };
    return n;
}

// Right-aligned columns with a rule before b and before I.
std::string LatexColumns(int order, int columns) {
    std::string alignment;
    for (int j = 1; j <= columns; ++j) {
        // Order 2 with 3 columns gives rr|r, and with 5 columns rr|r|rr.
        alignment += (j == order + 1 || j == order + 2) ? "|r" : "r";
    }
    return alignment;
}

std::string LatexMatrix(const StepTexts& steps, const StepBlock& block, int columns) {
    const int pivot = PivotOf(steps, block);
    std::string tex = "\\left[\\begin{array}{" + LatexColumns(steps.Order(), columns) + "}\n";
    for (int i = 1; i <= steps.Order(); ++i) {
        for (int j = 1; j <= columns; ++j) {
            // The number is converted before the box is put around it, so the commands of the box
            // are not taken for letters of the number.
            const std::string cell = LatexNumber(steps.Cell(block.MatrixStep, i, j));
            tex += (j > 1 ? " & " : "") + (i == pivot && j == pivot ? "\\boxed{" + cell + "}" : cell);
        }
        tex += i < steps.Order() ? " \\\\\n" : "\n";
    }
    return tex + "\\end{array}\\right]";
}

// Meant for blocks with at least one step; StepsAsLatex leaves the arrow out for the start matrix.
std::string LatexArrow(const StepTexts& steps, const StepBlock& block) {
    const Notation notation = LatexNotation();
    std::string label;
    for (int s = block.FirstStep; s <= block.LastStep; ++s) {
        label += (s > block.FirstStep ? " \\\\ " : "") + OperationNotation(steps.Operation(s), notation);
    }
    // Several operations are stacked above one arrow, and the line breaks between them need
    // \substack; a single one goes in bare.
    if (block.LastStep > block.FirstStep) {
        label = "\\substack{" + label + "}";
    }
    return "\\xrightarrow{" + label + "}\n";
}

// --- JSON ---

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Only quotes and backslashes get a backslash in front; other bytes pass through, so UTF-8
        // text stays readable.
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Gives the coefficients and the right-hand side, without the identity part. Cells are strings,
// not JSON numbers, so that a fraction such as 1/3 keeps its exact text.
std::string JsonMatrix(const StepTexts& steps, int step) {
    std::string json = "[";
    for (int i = 1; i <= steps.Order(); ++i) {
        json += i > 1 ? ", [" : "[";
        for (int j = 1; j <= steps.Order() + 1; ++j) {
            json += (j > 1 ? ", " : "") + JsonString(steps.Cell(step, i, j));
        }
        json += "]";
    }
    return json + "]";
}

// Returns members without the braces around them, because StepsAsJson adds the matrix to the same
// object.
std::string JsonOperation(const OperationText& op) {
    switch (op.Kind) {
    case OperationKind::Swap:
        return "\"op\": \"swap\", \"rows\": [" + std::to_string(op.Row) + ", " + std::to_string(op.Other) +
               "]";
    case OperationKind::Scale:
        return "\"op\": \"scale\", \"row\": " + std::to_string(op.Row) + ", \"by\": " + JsonString(op.Factor);
    case OperationKind::Add:
        break;
    }
    return "\"op\": \"add\", \"row\": " + std::to_string(op.Row) + ", \"from\": " + std::to_string(op.Other) +
           ", \"times\": " + JsonString(op.Factor);
}

// Gives the value of "result" and, except when solved, further members behind it, so it must stand
// where members of the outer object may follow. A missing pivot in column 2 gives "no pivot",
// "column": 2.
std::string JsonResult(const StepTexts& steps) {
    const StepOutcome& outcome = steps.Outcome();
    switch (outcome.End) {
    case StepEnd::Solved:
        return "\"solved\"";
    case StepEnd::NoPivot:
        return "\"no pivot\", \"column\": " + std::to_string(outcome.Column);
    case StepEnd::Infinite:
    case StepEnd::Inconsistent:
        // The answer is always the English sentence, as JSON output has no language to choose.
        return std::string(outcome.End == StepEnd::Infinite ? "\"infinite\"" : "\"none\"") +
               ", \"answer\": " + JsonString(StepsAnswer(steps, Language::English));
    case StepEnd::Overflow:
        break;
    }
    return "\"overflow\", \"row\": " + std::to_string(outcome.Row) +
           ", \"column\": " + std::to_string(outcome.Cell) +
           ", \"pivot column\": " + std::to_string(outcome.Column);
}

} // namespace

std::string StepsHeading(const StepTexts& steps, Language language) {
    return std::string(Msg(language, steps.Exact() ? TextId::StepsHeadingExact : TextId::StepsHeadingFloat));
}

std::string StepsEnding(const StepTexts& steps, Language language) {
    const StepOutcome& outcome = steps.Outcome();
    switch (outcome.End) {
    case StepEnd::Solved:
        // Solved steps need no last words; the three documents test for the empty text and then
        // write no ending at all.
        return {};
    case StepEnd::NoPivot:
        return Replaced(Msg(language, TextId::StepsNoPivot), {outcome.Column});
    case StepEnd::Infinite:
    case StepEnd::Inconsistent:
        return StepsAnswer(steps, language);
    case StepEnd::Overflow:
        break;
    }
    // Rows count from 1, so row 0 marks an overflow in the determinant rather than in a cell, and
    // the message then names only the pivot column.
    if (outcome.Row == 0) {
        return Replaced(Msg(language, TextId::StepsOverflowDeterminant), {outcome.Column});
    }
    return Replaced(Msg(language, TextId::StepsOverflow), {outcome.Row, outcome.Cell, outcome.Column});
}

std::string StepsAsText(const StepTexts& steps, const StepView& view) {
    const Notation notation = PlainNotation();
    std::string text = StepsHeading(steps, view.TextLanguage) + "\n";
    for (const StepBlock& block : StepBlocks(steps, view.Compact)) {
        text += "\n";
        if (block.LastStep < block.FirstStep) {
            text += std::string(Msg(view.TextLanguage, TextId::StepsStart)) + "\n";
        }
        // Does not run for a start block, which has the line above instead. Several operations may
        // precede the one matrix that shows their joint result.
        for (int s = block.FirstStep; s <= block.LastStep; ++s) {
            text += OperationNotation(steps.Operation(s), notation) + "\n";
        }
        text += TextMatrix(steps, block.MatrixStep, ShownColumns(steps, view));
    }
    if (const std::string ending = StepsEnding(steps, view.TextLanguage); !ending.empty()) {
        text += "\n" + ending + "\n";
    }
    return text;
}

std::string StepsAsHtml(const StepTexts& steps, const StepView& view) {
    const Notation notation = HtmlNotation();
    // Escaped once here, since the same text goes into both the title and the h1.
    const std::string heading = Escaped(StepsHeading(steps, view.TextLanguage));
    std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") +
                       (view.TextLanguage == Language::Dutch ? "nl" : "en") +
                       "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + heading + "</title>\n<style>\n" +
                       HtmlStyle + "</style>\n</head>\n<body>\n<h1>" + heading + "</h1>\n";
    for (const StepBlock& block : StepBlocks(steps, view.Compact)) {
        if (block.LastStep < block.FirstStep) {
            html += "<p class=\"operation\">" +
                    Escaped(std::string(Msg(view.TextLanguage, TextId::StepsStart))) + "</p>\n";
        }
        for (int s = block.FirstStep; s <= block.LastStep; ++s) {
            // Not escaped here: the row names hold sub tags, and HtmlNotation has already escaped
            // the numbers.
            html += "<p class=\"operation\">" + OperationNotation(steps.Operation(s), notation) + "</p>\n";
        }
        html += HtmlMatrix(steps, block, ShownColumns(steps, view));
    }
    if (const std::string ending = StepsEnding(steps, view.TextLanguage); !ending.empty()) {
        html += "<p class=\"ending\">" + Escaped(ending) + "</p>\n";
    }
    return html + "</body>\n</html>\n";
}

std::string StepsAsLatex(const StepTexts& steps, const StepView& view) {
    // The amsmath package in the preamble is needed for \boxed, \substack and \xrightarrow, which
    // the matrices and arrows use.
    const int columns = ShownColumns(steps, view);
    // Fractions in a matrix need more room between its rows than whole numbers.
    std::string tex = "\\documentclass{article}\n\\usepackage{amsmath}\n"
                      "\\renewcommand{\\arraystretch}{1.4}\n"
                      "\\begin{document}\n\\section*{" +
                      LatexText(StepsHeading(steps, view.TextLanguage)) + "}\n";
    for (const StepBlock& block : StepBlocks(steps, view.Compact)) {
        tex += "\\[\n";
        // The start block has no operation to put over an arrow, so its matrix stands alone.
        if (block.LastStep >= block.FirstStep) {
            tex += LatexArrow(steps, block);
        }
        tex += LatexMatrix(steps, block, columns) + "\n\\]\n";
    }
    if (const std::string ending = StepsEnding(steps, view.TextLanguage); !ending.empty()) {
        tex += "\n" + LatexText(ending) + "\n";
    }
    return tex + "\\end{document}\n";
}

std::string StepsAsJson(const StepTexts& steps) {
    std::string json = "{\"order\": " + std::to_string(steps.Order()) +
                       ", \"exact\": " + (steps.Exact() ? "true" : "false") +
                       ", \"result\": " + JsonResult(steps) + ",\n \"start\": " + JsonMatrix(steps, 0) +
                       ",\n \"steps\": [";
    // Each entry holds an operation and the matrix after it, so a reader can follow the run from
    // "start" without redoing the arithmetic. With no steps the list is empty.
    for (int s = 1; s <= steps.StepCount(); ++s) {
        json += std::string(s > 1 ? ",\n  {" : "\n  {") + JsonOperation(steps.Operation(s)) +
                ", \"matrix\": " + JsonMatrix(steps, s) + "}";
    }
    return json + "]}\n";
}

} // namespace kovrin
