/*
 * Implements the scenario lines that answer dialogs. Answer, File and Choose, with their cancel
 * forms, queue replies on the headless platform ahead of the modal dialogs that will ask for them.
 * The number dialog, the new-figure confirmation and the About box are non-modal windows whose
 * buttons are pressed directly on the app. Each button command first matches its word in a name
 * table and only then checks that the window is shown, so a mistyped button is reported as bad
 * even while the window is hidden.
 */
#include <utility>

#include "interaction/number_dialog.h"
#include "interaction/windows.h"
#include "parse_number.h"
#include "scenario_commands.h"
#include "shell/about_box.h"
#include "shell/new_figure.h"

namespace zuzever::scenario {

namespace {

// A line can be chosen only in the list part: switch to it as Command1 does.
ScenarioError NumberListChoice(ScenarioSession& session, const ScenarioArgs& args) {
  // args[0] is the button word "list", so the line number is args[1] and nothing may follow it.
  if (args.size() < 2) return Missing("list line");
  if (auto error = NothingAfter(args, 2)) return error;
  const auto line = ParseNumber<int>(args[1]);
  const auto lines = session.app.numdlg.lines.size();
  // Lines count from 1: with a three-line list, "list 3" is accepted, while "list 0" or "list 4"
  // give the error saying the list has 3 lines.
  if (!line || *line < 1 || static_cast<std::size_t>(*line) > lines) {
    return Bad("list line", args[1]) + ", the list has " + std::to_string(lines) + " lines";
  }
  ShowListPart(session.app);
  SelectListLine(session.app, *line);
  PressNumberOK(session.app);
  return std::nullopt;
}

ScenarioError NewNumber(ScenarioSession& session, const ScenarioArgs& args) {
  // RestAfter(1) skips the button word and keeps inner blanks, so "new  a b" enters "a b" as the
  // text.
  const std::string text(args.RestAfter(1));
  if (text.empty()) return Missing("text of the new number");
  ShowNewNumberPart(session.app);
  SetText1(session.app, text);
  PressNewNumberOK(session.app);
  return std::nullopt;
}

ScenarioError CancelNumber(ScenarioSession& session, const ScenarioArgs& args) {
  if (auto error = NothingAfter(args, 1)) return error;
  PressNumberCancel(session.app);
  return std::nullopt;
}

using DialogButton = ScenarioError (*)(ScenarioSession&, const ScenarioArgs&);

// The window's close button reports a cancellation.
constexpr std::pair<std::string_view, DialogButton> kNumberDialogButtons[] = {
    {"list", NumberListChoice},
    {"new", NewNumber},
    {"cancel", CancelNumber},
    {"close", CancelNumber},
};

constexpr std::pair<std::string_view, ConfirmButton> kConfirmButtons[] = {
    {"yes", ConfirmButton::kYes},
    {"save", ConfirmButton::kSave},
    {"cancel", ConfirmButton::kCancel},
};

using AboutButton = void (*)(App&);

constexpr std::pair<std::string_view, AboutButton> kAboutButtons[] = {
    {"ok", PressAboutOK},
    {"sysinfo", StartSysInfo},
};

}  // namespace

ScenarioError Answer(ScenarioSession& session, const ScenarioArgs& args) {
  // The whole rest of the line is queued as one reply, blanks inside it included. An empty rest is
  // refused, and answer-cancel queues the absent reply instead.
  const std::string text(args.RestAfter(0));
  if (text.empty()) return Missing("answer text");
  session.platform.QueueInput(text);
  return std::nullopt;
}

ScenarioError AnswerCancel(ScenarioSession& session, const ScenarioArgs& args) {
  if (auto error = NothingAfter(args, 0)) return error;
  // The absent value queues a cancellation in place of a text.
  session.platform.QueueInput(std::nullopt);
  return std::nullopt;
}

ScenarioError File(ScenarioSession& session, const ScenarioArgs& args) {
  const std::string path(args.RestAfter(0));
  if (path.empty()) return Missing("file path");
  session.platform.QueueFile(path);
  return std::nullopt;
}

ScenarioError FileCancel(ScenarioSession& session, const ScenarioArgs& args) {
  if (auto error = NothingAfter(args, 0)) return error;
  session.platform.QueueFile(std::nullopt);
  return std::nullopt;
}

ScenarioError Choose(ScenarioSession& session, const ScenarioArgs& args) {
  const std::string caption(args.RestAfter(0));
  if (caption.empty()) return Missing("button caption");
  session.platform.QueueChoice(caption);
  return std::nullopt;
}

ScenarioError NumberDialog(ScenarioSession& session, const ScenarioArgs& args) {
  // Only the first word is required here; each button's handler checks what may follow it, since
  // list takes a number and new takes free text.
  if (args.size() < 1) return Missing("list, new, cancel or close");
  for (const auto& [name, press] : kNumberDialogButtons) {
    if (args[0] != name) continue;
    if (!WindowShown(session.app, NonModalWindow::LMSelNum)) return std::string("the number dialog is not shown");
    return press(session, args);
  }
  return Bad("number dialog button", args[0]);
}

ScenarioError Confirm(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("yes, save or cancel");
  if (auto error = NothingAfter(args, 1)) return error;
  for (const auto& [name, button] : kConfirmButtons) {
    if (args[0] != name) continue;
    if (!WindowShown(session.app, NonModalWindow::NewConstchk)) return std::string("the new-figure confirmation is not shown");
    PressConfirm(session.app, button);
    return std::nullopt;
  }
  return Bad("confirmation button", args[0]);
}

ScenarioError About(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("ok or sysinfo");
  if (auto error = NothingAfter(args, 1)) return error;
  for (const auto& [name, press] : kAboutButtons) {
    if (args[0] != name) continue;
    if (!WindowShown(session.app, NonModalWindow::LMfrmAbout)) return std::string("the About box is not shown");
    press(session.app);
    return std::nullopt;
  }
  return Bad("About box button", args[0]);
}

}  // namespace zuzever::scenario
