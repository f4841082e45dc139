#pragma once
// The options of `play`, shared by every program that plays scenarios.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_size.h"
#include "platform/interface_language.h"

namespace zuzever {

struct PlayOptions {
  std::string script;
  CanvasSize size;
  std::string recovery;  // none without --recovery
  // Never the locale's, so that a transcript reads the same everywhere.
  InterfaceLanguage language = InterfaceLanguage::kJapanese;
};

// Reads the options and opens the script, then returns what `play` returns
// for them; what cannot be used is reported on `err` with the exit status.
int RunPlay(const std::vector<std::string>& args, std::ostream& err,
            const std::function<int(const PlayOptions&, std::istream& script)>& play);

}  // namespace zuzever
