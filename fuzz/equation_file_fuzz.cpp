// The equation data file reader over arbitrary bytes. Whatever the bytes, a
// load stores only finite values and never half a system; read in pieces of
// any size it ends the same way; and once loaded, the system saved and opened
// again gives the same file and the same system.

#include "files/equation_file.h"
#include "files/file_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace kovrin;

// Names the line of the property that failed, so a crash report says which
// (std::source_location is not there with clang 14 and libstdc++ 12).
void Check(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "property at line %d failed\n", line);
    std::abort();
}

bool SameBytes(Extended a, Extended b) {
    // Only the 10 bytes of the x87 format; the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

bool SameMatrix(const EquationState& a, const EquationState& b) {
    if (a.FRowCount != b.FRowCount)
        return false;
    for (int i = 1; i <= MaxOrder; ++i)
        for (int j = 1; j <= MatrixColumns; ++j)
            if (!SameBytes(a.A(i, j), b.A(i, j)))
                return false;
    return true;
}

// The same values as typed: roundings and exact values alike.
bool SameTyped(const EquationState& a, const EquationState& b) {
    for (int i = 1; i <= a.FRowCount; ++i)
        for (int j = 1; j <= a.FRowCount + 1; ++j)
            if (!a.Typed(i, j).SameAs(b.Typed(i, j)))
                return false;
    return a.FRowCount == b.FRowCount;
}

// Hands out the bytes in pieces whose sizes come from the data itself, so
// tokens are split across buffer refills in every way.
class PieceSource final : public ByteSource {
public:
    explicit PieceSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        std::size_t count = std::min({capacity, bytes_.size(), std::size_t{1} + step_++ % 7});
        std::memcpy(buffer, bytes_.data(), count);
        bytes_.remove_prefix(count);
        return count;
    }

private:
    std::string_view bytes_;
    std::size_t step_ = 0;
};

enum class Outcome { Loaded, BadOrder, Invalid };

Outcome Load(ByteSource& source, EquationState& state) {
    try {
        return ReadEquationData(source, state) == LoadResult::Loaded ? Outcome::Loaded : Outcome::BadOrder;
    } catch (const NumericInputError&) {
        return Outcome::Invalid;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto untouched = std::make_unique<EquationState>();
    untouched->FRowCount = 7;
    untouched->A(25, 26) = 1;

    auto state = std::make_unique<EquationState>(*untouched);
    StringSource whole(bytes);
    const Outcome outcome = Load(whole, *state);

    auto pieces = std::make_unique<EquationState>(*untouched);
    PieceSource pieceSource(bytes);
    Check(Load(pieceSource, *pieces) == outcome);
    Check(SameMatrix(*pieces, *state));

    if (outcome != Outcome::Loaded) {
        Check(SameMatrix(*state, *untouched));
        return 0;
    }
    Check(state->FRowCount >= MinOrder && state->FRowCount <= MaxOrder);
    const int order = state->FRowCount;
    for (int i = 1; i <= MaxOrder; ++i)
        for (int j = 1; j <= MatrixColumns; ++j) {
            Check(std::isfinite(state->A(i, j)));
            if (i > order || j > order + 1)
                Check(SameBytes(state->A(i, j), untouched->A(i, j)));
        }

    const std::string saved = EquationFileText(*state);
    auto opened = std::make_unique<EquationState>();
    Check(ReadEquationData(saved, *opened) == LoadResult::Loaded);
    // Fractions and long decimals come back as the same rationals.
    Check(SameTyped(*opened, *state));
    const std::string savedAgain = EquationFileText(*opened);
    Check(savedAgain == saved);
    auto openedAgain = std::make_unique<EquationState>();
    Check(ReadEquationData(savedAgain, *openedAgain) == LoadResult::Loaded);
    Check(SameMatrix(*openedAgain, *opened));
    return 0;
}
