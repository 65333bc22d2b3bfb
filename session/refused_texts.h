#pragma once
// The texts typed into input cells that the entry rule refused, kept exactly
// as typed until the user corrects them: a refill of the grids, a paste
// elsewhere, a new order, another display form or language never turns such a
// text into the number the element still holds. While any is kept, Solve and
// Save refuse.
//
// Cells are named as the session names elements: row 1..N, col 1..N for a
// coefficient and N+1 for the constant, N being the order in force at the
// call. A constant is kept as a constant across a new order. Never throws
// except std::bad_alloc.

#include <QString>

#include <map>
#include <utility>

namespace kovrin {

class RefusedTexts {
public:
    void Set(int row, int col, int order, const QString& text);
    void Clear(int row, int col, int order);
    // The kept text of a cell, or null.
    const QString* Find(int row, int col, int order) const;
    bool Empty() const { return FTexts.empty(); }
    // Drops the texts of cells that an order of n no longer has.
    void KeepWithin(int n);
    void ClearAll() { FTexts.clear(); }

private:
    // Keyed by row and column, the constant's column as 0, so that it
    // stays the constant whatever the order.
    using Key = std::pair<int, int>;
    static Key KeyOf(int row, int col, int order) { return {row, col == order + 1 ? 0 : col}; }
    std::map<Key, QString> FTexts;
};

} // namespace kovrin
