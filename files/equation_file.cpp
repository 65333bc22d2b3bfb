/*
 * Reads and writes a system of equations as text: the order, the coefficients row by row, then the
 * constants. Loading wraps an open file or a string in a ByteSource, cuts it into tokens and
 * parses them into a local list; the state is filled only when that has succeeded. Saving goes the
 * other way, building the whole text in memory before ReplaceFile is called. Reader and writer
 * must keep the same order of values.
 */
#include "files/equation_file.h"

#include "core/shortest_decimal.h"
#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/file_value.h"
#include "files/integer_text.h"
#include "files/token_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kovrin {

namespace {

constexpr std::size_t OrderTokenLength = 32;
// Room for every exact value a cell can hold: a fraction of two numbers of
// a few thousand digits each, or a decimal with all its digits.
constexpr std::size_t ValueTokenLength = 65536;
constexpr int SignificantDigits = 15;
constexpr std::string_view LineEnd = "\r\n";

FileDescriptor OpenForReading(const std::filesystem::path& path, bool& regular) {
    // c_str() ends at the first NUL, so a name holding one would open a different, shorter path.
    if (path.empty() || path.native().find('\0') != std::string::npos)
        throw InvalidFileName();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        throw FileErrorFromErrno(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw FileErrorFromErrno(errno);
    // Reading a folder would fail only at the first read, with another code.
    if (S_ISDIR(info.st_mode))
        throw FileErrorFromErrno(EISDIR);
    // Set only on success; it later decides whether the source may be read to its end.
    regular = S_ISREG(info.st_mode);
    return file;
}

class FileSource final : public ByteSource {
public:
    FileSource(FileDescriptor file, bool regular) : file_(std::move(file)), regular_(regular) {}
    // A pipe or terminal may stay open without sending more, so only a regular file is said to
    // end. ReadEquationData asks this before it looks past the last value.
    bool Ends() const override { return regular_; }

    std::size_t Read(char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t count = ::read(file_.Get(), buffer, capacity);
            if (count >= 0)
                return static_cast<std::size_t>(count);
            // A signal that interrupts the read before any data arrived is no failure: the call is
            // repeated. A count of 0, the end of the file, is returned like any other.
            if (errno != EINTR)
                throw FileErrorFromErrno(errno);
        }
    }

private:
    FileDescriptor file_;
    bool regular_;
};

} // namespace

LoadResult ReadEquationData(ByteSource& source, EquationState& state, ValueCount* count) {
    TokenReader tokens(source);

    const std::string_view orderToken = tokens.Next(OrderTokenLength);
    int32_t order = 0;
    // Without a token the order stays 0 and goes through the same range check as a number that was
    // read.
    if (!orderToken.empty()) {
        const auto parsed = ParseInteger(orderToken);
        if (!parsed)
            throw NumericInputError(0, std::string(orderToken));
        order = *parsed;
    }
    if (order < MinOrder || order > MaxOrder) {
        if (count)
            *count = ValueCount{0, 0, 0, order};
        // The state has not been touched at this point.
        return LoadResult::BadOrder;
    }

    // In file order: the coefficients row by row, then the constants.
    std::vector<TypedValue> values(static_cast<std::size_t>(order * (order + 1)));
    int read = 0;
    for (TypedValue& value : values) {
        const std::string_view token = tokens.Next(ValueTokenLength);
        // Running out of tokens is no error: the remaining values stay zero and are reported as
        // Missing. Order 3 needs 12 values; with 10 read, Missing is 2.
        if (token.empty())
            break;
        const auto parsed = ParseFileTypedValue(token);
        // Positions count from 1 in file order, 0 being the order itself. The throw leaves the
        // state as it was, since values are still only in the local list.
        if (!parsed)
            throw NumericInputError(read + 1, std::string(token), InFileValueForm(token), order);
        value = *parsed;
        ++read;
    }
    ValueCount counted{static_cast<int>(values.size()), static_cast<int>(values.size()) - read, 0, order};
    // Only counted, never read as numbers: what stands there is no part of the system.
    if (counted.Missing == 0 && count && source.Ends()) {
        while (!tokens.Next(ValueTokenLength).empty())
            ++counted.Beyond;
    }

    // Reading and parsing are over, so neither can leave a half-filled state. For order 2 the
    // first four values go to (1,1), (1,2), (2,1), (2,2) and the last two to column 3, the
    // constants.
    state.FRowCount = order;
    auto next = values.begin();
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j)
            state.SetTyped(i, j, *next++);
    for (int i = 1; i <= order; ++i)
        state.SetTyped(i, order + 1, *next++);
    if (count)
        *count = counted;
    return LoadResult::Loaded;
}

namespace {

// 15 significant digits correctly rounded, as every value was once written.
std::string ShortForm(Extended value) {
    // 64 bytes hold the longest form, "d.dddddddddddddde-dddd", with room to spare.
    std::array<char, 64> digits{};
    // The precision counts digits after the point, hence one less than SignificantDigits. 0.5
    // comes out as "5.00000000000000e-01" and ends as " 5.00000000000000E-0001", 23 characters
    // long.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view scientific(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
    const std::size_t exponentAt = scientific.find('e');
    std::string text;
    text.reserve(23);
    text.push_back(std::signbit(value) ? '-' : ' ');
    text.append(scientific.substr(0, exponentAt));
    text.push_back('E');
    text.push_back(scientific[exponentAt + 1]);
    const std::string_view exponent = scientific.substr(exponentAt + 2);
    // to_chars writes at least two exponent digits, and an 80-bit value needs at most four, so the
    // subtraction cannot wrap.
    text.append(4 - exponent.size(), '0');
    text.append(exponent);
    return text;
}

// The shortest digits that read back, in the same layout: d.ddd...E+dddd.
std::string LongForm(const ShortDecimal& decimal) {
    std::string text;
    text.push_back(decimal.Negative ? '-' : ' ');
    // Digits must not be empty here. The Extended overload of FileValueText keeps to that by
    // sending a zero, which has no digits, to ShortForm.
    text.push_back(decimal.Digits.front());
    text.push_back('.');
    text.append(decimal.Digits, 1);
    // ShortDecimal puts the point before the first digit, this layout after it: 1.25 is 0.125 x
    // 10^1 there and has exponent 0 here.
    const int exponent = decimal.Exponent - 1;
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    // The min keeps the unsigned difference from wrapping; an exponent of more than four digits is
    // written whole, without padding.
    text.append(4 - std::min<std::size_t>(4, magnitude.size()), '0');
    text.append(magnitude);
    return text;
}

} // namespace

std::string FileValueText(Extended value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("a data file value must be finite");
    const ShortDecimal decimal = ShortestDecimal(value);
    // 0.1 has the one digit "1" and takes the fixed 15-digit layout. A value whose shortest
    // decimal is longer would lose digits there and goes to LongForm.
    if (decimal.Digits.size() <= static_cast<std::size_t>(SignificantDigits))
        return ShortForm(value);
    return LongForm(decimal);
}

std::string FileValueText(const TypedValue& value) {
    const Rational* exact = value.OwnExact();
    if (!exact)
        return FileValueText(value.Rounded());
    // A decimal written as the writer writes the rounding alone would read
    // back as that rounding (a denormal's 15 digits): such a one goes as a
    // fraction too.
    if (const auto decimal = DecimalOf(*exact)) {
        std::string text = LongForm(*decimal);
        // Equal texts mean the exact value would be lost on reading, so control falls through to
        // the fraction.
        if (text != FileValueText(value.Rounded()))
            return text;
    }
    // Reached by values without a finite decimal as well: 1/3 becomes " 1/3", the blank standing
    // where a negative one has its '-'.
    const std::string numerator = exact->NumeratorText();
    const bool negative = numerator.front() == '-';
    return (negative ? "" : " ") + numerator + '/' + exact->DenominatorText();
}

// Throws before producing any text if the order is out of range. Each value has its own line and
// the last line is ended too: order 2 gives 1 + 4 + 2 = 7 lines.
std::string EquationFileText(const EquationState& state) {
    const int order = state.FRowCount;
    if (order < MinOrder || order > MaxOrder)
        throw std::invalid_argument("equation order out of range: " + std::to_string(order));
    std::string text = std::to_string(order);
    text.append(LineEnd);
    const auto appendLine = [&text](const TypedValue& value) {
        text.append(FileValueText(value));
        text.append(LineEnd);
    };
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j)
            appendLine(state.Typed(i, j));
    for (int i = 1; i <= order; ++i)
        appendLine(state.Typed(i, order + 1));
    return text;
}

void SaveEquationFile(const std::filesystem::path& path, const EquationState& state, const WriteCall& write) {
    // Built before ReplaceFile is called, so a bad order or a value that is not finite throws
    // while the file is still untouched. Being outside the try, it also throws without passing the
    // handler that adds the path.
    const std::string text = EquationFileText(state);
    try {
        ReplaceFile(path, text, write);
    } catch (const FileError& error) {
        throw error.WithPath(path);
    }
}

LoadResult LoadEquationFile(const std::filesystem::path& path, EquationState& state, ValueCount* count) {
    try {
        bool regular = false;
        FileDescriptor file = OpenForReading(path, regular);
        // The source takes over the descriptor and must live until reading is done, since tokens
        // are drawn from it as they are needed.
        FileSource source(std::move(file), regular);
        return ReadEquationData(source, state, count);
    } catch (const FileError& error) {
        throw error.WithPath(path);
    }
}

LoadResult ReadEquationData(std::string_view bytes, EquationState& state, ValueCount* count) {
    StringSource source(bytes);
    return ReadEquationData(source, state, count);
}

} // namespace kovrin
