/*
 * Cuts a stream of bytes into tokens: Peek shows the byte at hand, refilling the buffer when it is
 * used up, and Next moves position_ past each byte it takes.
 */
#include "files/token_reader.h"

#include <algorithm>

namespace kovrin {

namespace {

constexpr unsigned char EndOfData = 26;
constexpr unsigned char LastSeparator = 32;

} // namespace

std::size_t StringSource::Read(char* buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, bytes_.size());
    std::copy_n(bytes_.data(), count, buffer);
    bytes_.remove_prefix(count);
    return count;
}

int TokenReader::Peek() {
    if (ended_)
        return -1;
    if (position_ == filled_) {
        filled_ = source_.Read(buffer_, sizeof buffer_);
        position_ = 0;
        if (filled_ == 0) {
            ended_ = true;
            return -1;
        }
    }
    const auto byte = static_cast<unsigned char>(buffer_[position_]);
    if (byte == EndOfData) {
        ended_ = true;
        return -1;
    }
    return byte;
}

// The view refers to token_, so it holds only until the next call.
std::string_view TokenReader::Next(std::size_t maxLength) {
    token_.clear();
    int byte = Peek();
    while (byte >= 0 && byte <= LastSeparator) {
        ++position_;
        byte = Peek();
    }
    while (byte > LastSeparator && token_.size() < maxLength) {
        token_.push_back(static_cast<char>(byte));
        ++position_;
        // A full token must not look ahead, as Peek might read from the source again. With
        // maxLength 3, "abcde" gives "abc", then "de".
        if (token_.size() < maxLength)
            byte = Peek();
    }
    return token_;
}

} // namespace kovrin
