#pragma once
// `zuzever-tool play SCRIPT [--size WxH]`: runs an interaction scenario and
// prints its transcript.
#include <ostream>
#include <string>
#include <vector>

namespace zuzever {

// args are the words after "play".
int RunPlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zuzever
