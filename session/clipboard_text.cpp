#include "session/clipboard_text.h"

#include "core/number_text.h"

#include <QRegularExpression>

#include <cmath>

namespace kovrin {

TextBlock SplitClipboardText(const QString& text, char decimalSeparator) {
    TextBlock block;
    if (text.isEmpty()) {
        return block;
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // The line end behind the last row belongs to that row, not to an empty one.
    if (lines.size() > 1 && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    static const QRegularExpression withComma(QStringLiteral("[\t;,]"));
    static const QRegularExpression withoutComma(QStringLiteral("[\t;]"));
    // A spreadsheet of a comma locale separates by tabs or semicolons; only
    // then can a comma be a decimal or thousands separator.
    const bool plainCsv = decimalSeparator == '.' && !text.contains(QLatin1Char('\t')) &&
                          !text.contains(QLatin1Char(';'));
    const QRegularExpression& separator = plainCsv ? withComma : withoutComma;
    for (const QString& line : lines) {
        QStringList values = line.split(separator);
        for (QString& value : values) {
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
    const Separators marks{decimalSeparator, decimalSeparator == ',' ? '.' : ','};
    const std::string text = FormatValue(value, FloatFormat::Exponent, 18, 2, marks);
    // The shown form drops the sign of a zero; a value read back must keep it.
    const QString sign = value == 0 && std::signbit(value) ? QStringLiteral("-") : QString();
    return sign + QString::fromStdString(text).trimmed();
}

QString HtmlTable(const TextBlock& rows) {
    QString html = QStringLiteral("<table>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& value : row) {
            html += QStringLiteral("<td>") + value.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

TextBlock SystemBlock(const EquationState& state, char decimalSeparator) {
    TextBlock block;
    const int n = state.FRowCount;
    for (int i = 1; i <= n; ++i) {
        QStringList row;
        for (int j = 1; j <= n + 1; ++j) {
            row << FullPrecisionText(state.A(i, j), decimalSeparator);
        }
        block << row;
    }
    return block;
}

} // namespace kovrin
