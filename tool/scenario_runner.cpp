#include "scenario_runner.h"

#include <utility>

#include "model/escaped_text.h"
#include "scenario_commands.h"
#include "tool_support.h"

namespace zuzever {

namespace {

using Command = ScenarioError (*)(ScenarioSession&, const ScenarioArgs&);

constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"menu", scenario::Menu},
    {"press", scenario::Press},
    {"move", scenario::Move},
    {"key", scenario::Key},
    {"panel", scenario::Panel},
    {"answer", scenario::Answer},
    {"answer-cancel", scenario::AnswerCancel},
    {"file", scenario::File},
    {"file-cancel", scenario::FileCancel},
    {"numdlg", scenario::NumberDialog},
    {"confirm", scenario::Confirm},
    {"about", scenario::About},
    {"resize", scenario::Resize},
    {"print", scenario::Print},
    {"render", scenario::Render},
};

constexpr char kCommentMark = '#';

// Neither blank nor a comment: then it has a first word.
bool IsCommand(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  return !text.empty() && text.front() != kCommentMark;
}

ScenarioError RunLine(ScenarioSession& session, std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  const std::string_view word = SplitWords(text).front();
  for (const auto& [name, command] : kCommands) {
    if (word == name) return command(session, ScenarioArgs(text.substr(word.size())));
  }
  return "unknown command \"" + std::string(word) + "\"";
}

}  // namespace

int RunScenario(std::istream& script, const std::string& name, CanvasSize size,
                std::ostream& out, std::ostream& err) {
  ScenarioSession session(size, out);
  int status = 0;
  std::string line;
  for (int number = 1; !session.app.ExitRequested && std::getline(script, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsCommand(line)) continue;
    out << "> " << EscapedText(line) << '\n';
    if (const ScenarioError error = RunLine(session, line)) {
      err << "zuzever-tool: " << EscapedText(name) << ':' << number << ": " << EscapedText(*error)
          << '\n';
      status = kInputError;
    }
  }
  return status;
}

}  // namespace zuzever
