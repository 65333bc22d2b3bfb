#pragma once
// The worked example as the program writes it to a data file: the 2 x 2
// system with coefficients 2, -1 / 0.5, 4 and constants 3, -0.25, in the
// 23-character layout with CR LF line ends (153 bytes). Tests of every layer
// read it from here, so that the one layout is written down once.

#include <string_view>

namespace kovrin::test {

extern const std::string_view WorkedExample;

} // namespace kovrin::test
