// zuzever-play: the scenario player of the WebAssembly build, run by node;
// it prints the transcripts `zuzever-tool play` prints.
#include <emscripten.h>
#include <sys/stat.h>

#include <iostream>
#include <string>
#include <vector>

#include "english_texts.h"
#include "model/interface_text.h"
#include "node_system.h"
#include "play_options.h"
#include "scenario_runner.h"

int main(int argc, char** argv) {
  using namespace zuzever;
  // emscripten starts a module with a umask of 0777, under which every file
  // saved would be made without rights; the process's own is node's.
  ::umask(static_cast<mode_t>(EM_ASM_INT({ return process.umask(); })));
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunPlay(args, std::cerr, [](const PlayOptions& options, std::istream& script) {
    if (options.language == InterfaceLanguage::kEnglish) SetTextTranslator(EnglishTextOf);
    NodeSystem system(options.size);
    return PlayScenario(script, options.script, system, options.recovery, std::cout, std::cerr);
  });
}
