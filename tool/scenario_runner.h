#pragma once
// Runs an interaction scenario: one command a line, each echoed as "> LINE"
// before its output, the program's events printed as they happen.
#include <istream>
#include <ostream>
#include <string>

#include "player_system.h"

namespace zuzever {

// Lines that cannot be used are reported on `err` as
// "zuzever-tool: NAME:LINE: reason" and skipped. Returns 0, or kInputError
// when a line could not be used. Reading stops once the program is told to
// end. Replies that stand before every other command answer start-up's own
// questions. An empty `recovery_folder` keeps no recovery copy. The texts
// the program shows are in the language whose translator is installed.
int PlayScenario(std::istream& script, const std::string& name, PlayerSystem& system,
                 const std::string& recovery_folder, std::ostream& out, std::ostream& err);

}  // namespace zuzever
