#include "core/lowest_terms.h"

#include <utility>

namespace kovrin {

const Rational& LowestTerms::Of(const Quotient& value) {
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        const auto found = FTerms.find(&value);
        if (found != FTerms.end()) {
            return found->second;
        }
    }
    // Reduced outside the lock, so that readers of other values do not wait;
    // a reader that reduced the same value meanwhile got there first.
    Rational reduced = value.Reduced();
    const std::lock_guard<std::mutex> lock(FMutex);
    return FTerms.try_emplace(&value, std::move(reduced)).first->second;
}

} // namespace kovrin
