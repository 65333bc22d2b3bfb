/*
 * Converts blocks of cell texts to and from the clipboard's forms, and numbers to texts of 18
 * significant digits. Text from other programs is split by judging which separators it uses, while
 * the exact form is written and read with fixed ones, so ExactValuesBlock reads what
 * ExactValuesData wrote without trimming or judging. SystemBlock builds its block from the numbers
 * of a state. The functions keep no state between calls.
 */
#include "session/clipboard_text.h"

#include "core/defaults.h"
#include "core/exact_text.h"

#include "core/number_text.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace kovrin {

TextBlock SplitClipboardText(const QString& text, char decimalSeparator) {
    TextBlock block;
    if (text.isEmpty()) {
        return block;
    }
    // CR LF stands first so that it counts as one break; matched singly, "1\r\n2" would gain an
    // empty row in the middle.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // The line end behind the last row belongs to that row, not to an empty one.
    if (lines.size() > 1 && lines.constLast().isEmpty()) {
        // A text of just "\n" splits into two empty lines and keeps one, which becomes a row with
        // one empty value.
        lines.removeLast();
    }
    static const QRegularExpression withComma(QStringLiteral("[\t;,]"));
    static const QRegularExpression withoutComma(QStringLiteral("[\t;]"));
    // A spreadsheet of a comma locale separates by tabs or semicolons; only
    // then can a comma be a decimal or thousands separator.
    const bool plainCsv =
        decimalSeparator == '.' && !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char(';'));
    // With the point as decimal mark "1,2" is two values, but "1,2\t3" is "1,2" and "3".
    const QRegularExpression& separator = plainCsv ? withComma : withoutComma;
    for (const QString& line : lines) {
        QStringList values = line.split(separator);
        for (QString& value : values) {
            // Trimmed only after the split: trimming the whole line would eat leading tabs, and
            // "\t5" would lose its empty first value.
            value = value.trimmed();
        }
        block.append(values);
    }
    return block;
}

QString JoinClipboardText(const TextBlock& rows) {
    if (rows.size() == 1 && rows.front().size() == 1) {
        return rows.front().front();
    }
    QString text;
    for (const QStringList& row : rows) {
        text += row.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

QString CopiedText(const QString& shown) {
    return shown.trimmed();
}

QString FullPrecisionText(Extended value, char decimalSeparator) {
    // The display form rounds denormals to zero; this one keeps every
    // finite value, and the sign of a zero, so that it reads back.
    std::array<char, 64> digits{};
    // 17 decimals behind the leading digit make 18 significant digits. The sign is taken off here
    // and set again from signbit, since a comparison with zero would miss negative zero. The
    // longest finite text has 25 characters, well within the buffer.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                       std::chars_format::scientific, 17);
    QString text = QString::fromLatin1(digits.data(), written.ptr - digits.data());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
    return std::signbit(value) ? QLatin1Char('-') + text : text;
}

QString HtmlTable(const TextBlock& rows) {
    QString html = QStringLiteral("<table>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& value : row) {
            // An empty value still gets its cell, so the values behind it keep their columns.
            html += QStringLiteral("<td>") + value.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QByteArray ExactValuesData(const TextBlock& rows) {
    QString text;
    for (const QStringList& row : rows) {
        text += row.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

TextBlock ExactValuesBlock(const QByteArray& data) {
    TextBlock block;
    if (data.isEmpty()) {
        return block;
    }
    // The split keeps empty parts, so there is at least one line for constLast to look at.
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    // Every row ends in a line feed, so nothing follows the last one.
    if (lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    for (const QString& line : lines) {
        block.append(line.split(QLatin1Char('\t')));
    }
    return block;
}

QString ExactValueTyped(const QString& value, char decimalSeparator) {
    QString typed = value;
    return typed.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

TextBlock SystemBlock(const EquationState& state, char decimalSeparator) {
    TextBlock block;
    const int n = state.FRowCount;
    // The state counts from 1 and column n + 1 holds the constants: n = 2 gives two rows of three
    // values.
    for (int i = 1; i <= n; ++i) {
        QStringList row;
        for (int j = 1; j <= n + 1; ++j) {
            row << FullPrecisionText(state.A(i, j), decimalSeparator);
        }
        block << row;
    }
    return block;
}

QString FullPrecisionText(const Quotient& value, char decimalSeparator) {
    const std::string text =
        FormatExact(value, FloatFormat::Exponent, MaxShownDigits, 2, Separators{decimalSeparator, '\0'});
    // Trimming drops a blank in the sign's place.
    return QString::fromStdString(text).trimmed();
}

} // namespace kovrin
