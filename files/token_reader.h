#pragma once
// Splits the equation data file into tokens without regard to its lines.
// Every byte from 0 to 32 separates tokens; the first byte 26 (Ctrl-Z) ends
// the data wherever it stands, also inside a token. A token is cut after the
// length the caller asks for, and its remainder is the next token.
//
// The bytes come from a ByteSource a buffer at a time, so reading stops as
// soon as the caller has what it needs: whatever follows is never read.

#include <cstddef>
#include <string>
#include <string_view>

namespace kovrin {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to capacity bytes; returns 0 only at the end of the data.
    // May throw (a failed read).
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
    // False for a source that may never end (a pipe, a device): nothing is
    // read from it beyond what is needed.
    virtual bool Ends() const { return true; }
};

class StringSource final : public ByteSource {
public:
    explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t capacity) override;

private:
    std::string_view bytes_;
};

class TokenReader {
public:
    explicit TokenReader(ByteSource& source) : source_(source) {}
    // The next token of at most maxLength bytes; empty once the data has
    // ended. Errors of the source pass through.
    std::string_view Next(std::size_t maxLength);

private:
    // The next byte without taking it, or -1 at the end of the data.
    int Peek();

    ByteSource& source_;
    char buffer_[4096] = {};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
    std::string token_;
};

} // namespace kovrin
