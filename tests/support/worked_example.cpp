/*
 * Holds the shared example text as one constant: the order first, then the coefficients row by
 * row, then the constants. The header's extern declaration gives the const external linkage.
 */
#include "tests/support/worked_example.h"

namespace kovrin::test {

// A blank stands where a minus sign would, so 3 + 6 x 25 bytes make 153.
const std::string_view WorkedExample = "2\r\n"
                                       " 2.00000000000000E+0000\r\n"
                                       "-1.00000000000000E+0000\r\n"
                                       " 5.00000000000000E-0001\r\n"
                                       " 4.00000000000000E+0000\r\n"
                                       " 3.00000000000000E+0000\r\n"
                                       "-2.50000000000000E-0001\r\n";

} // namespace kovrin::test
