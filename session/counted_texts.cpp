/*
 * Builds messages from catalogue templates by choosing the singular or plural text and then
 * filling its numbered places. The helpers for rows and values also supply ready phrases for the
 * longer paste message.
 */
#include "session/counted_texts.h"

namespace kovrin {

QString CatalogueText(Language language, TextId id) {
    const std::string_view text = Msg(language, id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString RowsText(Language language, int count) {
    // Only 1 takes the singular; 0 takes the plural.
    return CatalogueText(language, count == 1 ? TextId::CountRow : TextId::CountRows).arg(count);
}

QString ValuesText(Language language, int count) {
    return CatalogueText(language, count == 1 ? TextId::CountValue : TextId::CountValues).arg(count);
}

QStringList OpenedCountMessages(Language language, const ValueCount& count, int order) {
    QStringList messages;
    // Chained arg calls fill the lowest-numbered place left, so their order must match the
    // templates. With 12 values expected and 1 missing, the numbers are 11, 12 and the order.
    if (count.Missing == 1) {
        messages << CatalogueText(language, TextId::FileValueMissing)
                        .arg(count.Expected - 1)
                        .arg(count.Expected)
                        .arg(order);
    } else if (count.Missing > 1) {
        messages << CatalogueText(language, TextId::FileValuesMissing)
                        .arg(count.Expected - count.Missing)
                        .arg(count.Expected)
                        .arg(order)
                        .arg(count.Missing);
    }
    if (count.Beyond == 1) {
        messages << CatalogueText(language, TextId::FileValueBeyond).arg(count.Expected).arg(order);
    } else if (count.Beyond > 1) {
        messages << CatalogueText(language, TextId::FileValuesBeyond)
                        .arg(count.Beyond)
                        .arg(count.Expected)
                        .arg(order);
    }
    return messages;
}

QString PasteTooLargeText(Language language, int blockRows, int blockCols, int row, int col, int roomRows,
                          int roomCols) {
    // One arg call with all six texts fills the places in a single pass, so nothing inside an
    // inserted phrase can be taken for a place.
    return CatalogueText(language, TextId::PasteTooLarge)
        .arg(RowsText(language, blockRows), ValuesText(language, blockCols), QString::number(row),
             QString::number(col), RowsText(language, roomRows), ValuesText(language, roomCols));
}

} // namespace kovrin
