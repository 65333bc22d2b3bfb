/*
 * Keeps refused cell texts in a map whose key for a constant does not depend on the order.
 */
#include "session/refused_texts.h"

namespace kovrin {

void RefusedTexts::Set(int row, int col, int order, const QString& text) {
    FTexts[KeyOf(row, col, order)] = text;
}

void RefusedTexts::Clear(int row, int col, int order) {
    FTexts.erase(KeyOf(row, col, order));
}

const QString* RefusedTexts::Find(int row, int col, int order) const {
    const auto found = FTexts.find(KeyOf(row, col, order));
    // The pointer leads into the map, so it must not be used once that entry is erased.
    return found == FTexts.end() ? nullptr : &found->second;
}

void RefusedTexts::KeepWithin(int n) {
    for (auto it = FTexts.begin(); it != FTexts.end();) {
        const auto [row, col] = it->first;
        // A constant's column is 0, so only its row can put it out of range; erase returns the
        // next entry, as the erased iterator is no longer valid.
        it = row > n || col > n ? FTexts.erase(it) : std::next(it);
    }
}

} // namespace kovrin
