/*
 * Both forms come from KOVRIN_VERSION, so they cannot disagree.
 */
#include "core/program_identity.h"

namespace kovrin {

std::string_view ProgramVersion() {
    return KOVRIN_VERSION;
}

std::string ShownVersion() {
    return "v" + std::string(ProgramVersion());
}

} // namespace kovrin
