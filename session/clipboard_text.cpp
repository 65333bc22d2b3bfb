#include "session/clipboard_text.h"

#include "core/exact_text.h"

#include "core/number_text.h"

#include <QRegularExpression>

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
    const QRegularExpression& separator = decimalSeparator == '.' ? withComma : withoutComma;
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

QString FullPrecisionText(Extended value) {
    const std::string text = FormatValue(value, FloatFormat::Exponent, 18, 2, Separators{'.', ','});
    return QString::fromStdString(text).trimmed();
}

QString FullPrecisionText(const Quotient& value) {
    const std::string text = FormatExact(value, FloatFormat::Exponent, 18, 2, Separators{'.', ','});
    return QString::fromStdString(text).trimmed();
}

} // namespace kovrin
