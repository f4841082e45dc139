/*
 * Plays a scenario script line by line against one ScenarioSession. Blank lines and '#' lines are
 * skipped. Every other line is echoed, dispatched on its first word through kCommands, and
 * followed by SettleChanges. The session starts lazily at the first line that is not a reply, so
 * replies placed before it are already queued when start-up asks for them. A script holding only
 * replies, or nothing at all, still starts the session at the end.
 */
#include "scenario_runner.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/escaped_text.h"
#include "scenario_commands.h"
#include "shell/settle_changes.h"
#include "tool_support.h"

namespace zuzever {

namespace {

using Command = ScenarioError (*)(ScenarioSession&, const ScenarioArgs&);

constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"menu", scenario::Menu},
    {"press", scenario::Press},
    {"move", scenario::Move},
    {"release", scenario::Release},
    {"wheel", scenario::Wheel},
    {"pinch", scenario::Pinch},
    {"pan", scenario::Pan},
    {"key", scenario::Key},
    {"panel", scenario::Panel},
    {"answer", scenario::Answer},
    {"answer-cancel", scenario::AnswerCancel},
    {"file", scenario::File},
    {"file-cancel", scenario::FileCancel},
    {"choose", scenario::Choose},
    {"numdlg", scenario::NumberDialog},
    {"confirm", scenario::Confirm},
    {"about", scenario::About},
    {"resize", scenario::Resize},
    {"print", scenario::Print},
    {"render", scenario::Render},
};

constexpr char kCommentMark = '#';

// Lines that queue a reply for a dialog still to come.
constexpr std::string_view kReplies[] = {"answer", "answer-cancel", "file", "file-cancel",
                                         "choose"};

// Neither blank nor a comment: then it has a first word.
bool IsCommand(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  return !text.empty() && text.front() != kCommentMark;
}

// Called only on lines that IsCommand accepted, so there is at least one word and front() is
// valid.
std::string_view CommandWord(std::string_view line) { return SplitWords(TrimBlanks(line)).front(); }

bool IsReply(std::string_view line) {
  return std::find(std::begin(kReplies), std::end(kReplies), CommandWord(line)) !=
         std::end(kReplies);
}

ScenarioError RunLine(ScenarioSession& session, std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  const std::string_view word = CommandWord(line);
  for (const auto& [name, command] : kCommands) {
    // The first word views the trimmed text from its start, so dropping word.size() characters
    // leaves exactly the argument text.
    if (word == name) return command(session, ScenarioArgs(text.substr(word.size())));
  }
  return "unknown command \"" + std::string(word) + "\"";
}

}  // namespace

int PlayScenario(std::istream& script, const std::string& name, PlayerSystem& system,
                 const std::string& recovery_folder, std::ostream& out, std::ostream& err) {
  ScenarioSession session(system, recovery_folder, out);
  int status = 0;
  std::string line;
  // number counts every line read, blank and comment lines included, so error reports match the
  // script's own line numbers.
  for (int number = 1; !session.app.exit_requested && std::getline(script, line); ++number) {
    // Dropping a trailing CR lets scripts with CRLF line ends parse the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsCommand(line)) continue;
    if (!session.started && !IsReply(line)) session.Start();
    out << "> " << EscapedText(line) << '\n';
    if (const ScenarioError error = RunLine(session, line)) {
      err << "zuzever-tool: " << EscapedText(name) << ':' << number << ": " << EscapedText(*error)
          << '\n';
      status = kInputError;
    }
    SettleChanges(session.app);
  }
  if (!session.started) session.Start();
  return status;
}

}  // namespace zuzever
