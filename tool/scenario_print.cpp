/*
 * Implements the print command, which writes one named part of the session's state to the
 * transcript as labelled lines. Print matches its single argument in kPrinters and calls that
 * printer. Each printer reads either the app or the headless platform and writes to session.out.
 */
#include <cstdio>
#include <string>
#include <utility>

#include "files/figure_report.h"
#include "interaction/history.h"
#include "interaction/mode_stack.h"
#include "interaction/object_list.h"
#include "interaction/status_line.h"
#include "interaction/windows.h"
#include "scenario_commands.h"
#include "shell/menu_tree_text.h"
#include "view/number_list.h"

namespace zuzever::scenario {

namespace {

std::string RealText(double value) {
  char text[32];
  // %.15g writes up to 15 significant digits and drops trailing zeros, so 0.5 prints as "0.5" and
  // 100 as "100".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string_view CornerName(NumberCorner corner) {
  switch (corner) {
    case NumberCorner::kLowerLeft: return "lower left";
    case NumberCorner::kUpperLeft: return "upper left";
    case NumberCorner::kUpperRight: return "upper right";
    case NumberCorner::kLowerRight: return "lower right";
  }
  // Reached only with a value outside the four named corners, which then prints an empty name.
  return "";
}

// A text of whole lines: LF line ends, the last line ended too; an empty
// text is one empty line.
void PrintLines(std::ostream& out, std::string_view text) {
  const std::string lines = WithLfLineEnds(text);
  out << lines;
  // The final line end is added only when the converted text lacks one. So "a\nb" and "a\nb\n"
  // both print as two ended lines, and "" prints as one empty line.
  if (lines.empty() || lines.back() != '\n') out << '\n';
}

void PrintStatus(ScenarioSession& session) {
  const HeadlessPlatform& platform = session.platform;
  session.out << "caption: " << platform.Caption() << '\n';
  // Panels are numbered from 1, the same numbering the panel command accepts, up to the candidate
  // panel.
  for (int panel = 1; panel <= kCandidatePanel; ++panel) {
    session.out << "panel" << panel << ": " << platform.Panel(panel) << '\n';
  }
  session.out << "panel4-bevel: " << (platform.PanelRaised(kCandidatePanel) ? "raised" : "flat")
              << '\n'
              << "modified: " << (session.app.modified ? "yes" : "no") << '\n'
              << "prompt: " << platform.Panel(kPromptPanel) << '\n';
}

void PrintMode(ScenarioSession& session) {
  const Int16 mode = CurrentMode(session.app);
  session.out << "mode: " << mode << ' ' << ModeName(session.app, mode) << '\n';
}

void PrintModes(ScenarioSession& session) {
  const ModeStack& modes = session.app.modes;
  session.out << "modes:";
  // top is the index of the last entry and is inclusive, so a stack with one mode has top 0. A top
  // below 0 prints a bare "modes:".
  for (Int16 i = 0; i <= modes.top; ++i) {
    session.out << ' ' << modes.entries[static_cast<std::size_t>(i)];
  }
  session.out << '\n';
}

void PrintMenus(ScenarioSession& session) { session.out << MenuTreeText(session.app.menus); }

void PrintReport(ScenarioSession& session) {
  PrintLines(session.out, FigureReportText(session.app.store, session.app.CurrentFile));
}

void PrintReportWindow(ScenarioSession& session) {
  PrintLines(session.out, session.platform.ReportText());
}

void PrintNumberList(ScenarioSession& session) {
  for (const NumberListRow& row : NumberListRows(DrawContextOf(session.app))) {
    session.out << row.text << '\n';
  }
}

void PrintObjects(ScenarioSession& session) {
  const App& app = session.app;
  for (const ObjectListRow& row : ObjectListRows(app.store, app.settings.NumOfDigits)) {
    session.out << row.text << '\n';
  }
}

void PrintNumberDialog(ScenarioSession& session) {
  const NumberDialogState& dialog = session.app.numdlg;
  // A hidden dialog prints only this line, and none of its fields.
  if (!WindowShown(session.app, NonModalWindow::LMSelNum)) {
    session.out << "numdlg: hidden\n";
    return;
  }
  // The part prints as "list" for the list part and as "new" for any other part.
  session.out << "numdlg: " << (dialog.part == NumberDialogPart::kList ? "list" : "new") << '\n'
              << "Text1: " << dialog.Text1 << '\n'
              << "Label3: " << dialog.Label3 << '\n';
  for (const std::string& line : dialog.lines) session.out << "line: " << line << '\n';
}

void PrintCandidates(ScenarioSession& session) {
  const ObjRef candidate = session.app.pick.CurrentCandidate;
  session.out << "candidate: " << candidate.kind << ' ' << candidate.index << '\n'
              << "panel4: " << session.platform.Panel(kCandidatePanel) << '\n';
}

void PrintSettings(ScenarioSession& session) {
  const App& app = session.app;
  session.out << "dp: " << RealText(app.view.dp) << '\n'
              << "MaxOfX: " << RealText(app.view.MaxOfX) << '\n'
              << "MaxOfY: " << RealText(app.view.MaxOfY) << '\n'
              << "pen width: " << app.canvas.LineWidth() << '\n'
              << "font size: " << RealText(app.canvas.FontSize()) << '\n'
              << "NumOfDigits: " << app.settings.NumOfDigits << '\n'
              << "NotChrDisp: " << app.settings.NotChrDisp << '\n'
              << "AxisSW: " << app.view.AxisSW << '\n'
              << "LocusSW: " << app.locus.LocusSW << '\n'
              << "CurrentFile: " << app.CurrentFile << '\n'
              << "large points: " << (app.settings.large_points ? "on" : "off") << '\n'
              << "direct manipulation: " << (app.direct ? "on" : "off") << '\n'
              << "number list corner: " << CornerName(app.settings.number_corner) << '\n';
}

void PrintLocus(ScenarioSession& session) {
  const auto& counts = session.app.locus.counts;
  // Counts are indexed by object kind and printed in the order point, line, circle.
  session.out << "locus: " << counts[kPointKind] << ' ' << counts[kLineKind] << ' '
              << counts[kCircleKind] << '\n';
}

void PrintClipboard(ScenarioSession& session) {
  for (const ClipboardForm& form : session.platform.Clipboard()) {
    // Each clipboard form gets one line giving its type and byte count, not its contents.
    session.out << "clipboard: " << form.mime_type << ' ' << form.bytes.size() << '\n';
  }
}

void PrintHistory(ScenarioSession& session) {
  session.out << "history: " << UndoCount(session.app) << ' ' << RedoCount(session.app) << '\n';
}

using Printer = void (*)(ScenarioSession&);

// Names are compared exactly with print's one argument, and the first matching entry is used.
constexpr std::pair<std::string_view, Printer> kPrinters[] = {
    {"status", PrintStatus},
    {"mode", PrintMode},
    {"modes", PrintModes},
    {"menus", PrintMenus},
    {"report", PrintReport},
    {"report-window", PrintReportWindow},
    {"numlist", PrintNumberList},
    {"numdlg", PrintNumberDialog},
    {"candidates", PrintCandidates},
    {"settings", PrintSettings},
    {"locus", PrintLocus},
    {"clipboard", PrintClipboard},
    {"history", PrintHistory},
    {"objects", PrintObjects},
};

}  // namespace

ScenarioError Print(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("what to print");
  if (auto error = NothingAfter(args, 1)) return error;
  for (const auto& [name, print] : kPrinters) {
    if (args[0] == name) {
      print(session);
      return std::nullopt;
    }
  }
  return Bad("print item", args[0]);
}

}  // namespace zuzever::scenario
