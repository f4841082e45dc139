// Long random sessions through the core, the way the scenario runner drives
// it: menu choices, presses, moves, keys, panel clicks and dialog answers.
// After every event the figure and the mode stack must still hold together,
// and every figure saved along the way must load back to the same report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "files/construction_file.h"
#include "files/figure_report.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/events.h"
#include "interaction/mode_table.h"
#include "interaction/number_dialog.h"
#include "interaction/picking.h"
#include "shell/about_box.h"
#include "shell/menu_choice.h"
#include "shell/menu_table.h"
#include "shell/new_figure.h"
#include "support/file_fixtures.h"
#include "support/started_app.h"

namespace zuzever {
namespace {

using testing_files::ScratchFolder;

constexpr int kShortRun = 4000;
constexpr int kRoundTripEvery = 97;

// ZUZEVER_SESSION_EVENTS sets a longer run.
int EventCount() {
  const char* text = std::getenv("ZUZEVER_SESSION_EVENTS");
  return text != nullptr ? std::atoi(text) : kShortRun;
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool MadeByStep(const FigureStore& store, ObjRef ref) {
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    const ConstStep& step = store.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (step.Outputs[slot] == ref) return true;
    }
  }
  return false;
}

// Every object is computed by a step or is a number the user typed (or an
// expansion wrote as given).
std::string ObjectNoStepMade(const FigureStore& store) {
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    for (Int16 i = 1; i <= store.NumOfObj[kind]; ++i) {
      const ObjRef ref{kind, i};
      if (kind == kNumberKind && store.objects.Number(i).Independent == kTrue) continue;
      if (!MadeByStep(store, ref)) return "no step makes " + CandidateText(store, ref);
    }
  }
  return "";
}

// Between events the stack holds what the mode table allows: no mode its
// handler should have popped, the modes of a command exactly while it
// waits, and never a command over a drag or a choice it should have ended.
std::string BrokenModes(const App& app) {
  bool command_modes = false;
  bool other_waiting_modes = false;
  for (Int16 i = 1; i <= app.modes.top; ++i) {
    const Int16 mode = app.modes.entries[static_cast<std::size_t>(i)];
    const ModeRow* row = ModeRowOf(mode);
    if (row == nullptr || row->ends == ModeEnd::kNotPushed || row->ends == ModeEnd::kInHandler) {
      return "mode " + std::to_string(mode) + " on the stack";
    }
    if (row->ends == ModeEnd::kWithCommand) command_modes = true;
    if (row->ends == ModeEnd::kByEscape || row->ends == ModeEnd::kByChoice) other_waiting_modes = true;
  }
  if (command_modes == app.command.code.empty()) return "command " + app.command.code + " and its modes disagree";
  if (command_modes && other_waiting_modes) return "command " + app.command.code + " over a drag or a choice";
  if (CommandWaits(app) != (app.modes.top > 1)) return "a mode above the bottom one, yet nothing waits";
  if (WindowShown(app, NonModalWindow::LMSelNum) && CurrentModeRow(app).picks != Picks::kStepInputs) return "number dialog without a step";
  return "";
}

// A saved figure holds no step that waits for an input.
std::string UnfinishedStep(const FigureStore& figure) {
  for (Int16 i = 1; i <= figure.LMCT; ++i) {
    const ConstStep& step = figure.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const ObjRef in = step.Inputs[slot];
      const ObjRef out = step.Outputs[slot];
      if ((in.kind != 0 && in.kind != kExpansionKind && in.index == 0) || (out.kind != 0 && out.index == 0)) {
        return "the saved step " + std::to_string(i) + " waits for slot " + std::to_string(slot);
      }
    }
  }
  return ObjectNoStepMade(figure);
}

// What must hold after every event; empty when all is well.
std::string BrokenInvariant(const App& app) {
  const FigureStore& store = app.store;
  if (store.LMCT < 0 || store.LMCT > store.StepCapacity()) return "LMCT " + std::to_string(store.LMCT);
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    if (store.NumOfObj[kind] < 0 || store.NumOfObj[kind] > store.ObjCapacity) {
      return "count of kind " + std::to_string(kind);
    }
  }
  // The pending step of a running command may wait for its slots.
  const bool pending = app.modes.top > 1;
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    const ConstStep& step = store.Step(i);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      for (const ObjRef ref : {step.Inputs[slot], step.Outputs[slot]}) {
        // An index of 0 is a slot not filled yet, also in a step saved so.
        if (ref.index == 0) continue;
        if (ref.kind < kNumberKind || ref.kind > kCircleKind || ref.index < 1 ||
            ref.index > store.NumOfObj[ref.kind]) {
          if (pending && i == store.LMCT) continue;
          return "step " + std::to_string(i) + " slot " + std::to_string(slot) + " names " +
                 std::to_string(ref.kind) + "," + std::to_string(ref.index);
        }
      }
    }
  }
  for (Int16 i = 1; i <= store.ObjCapacity; ++i) {
    const GeoNumber& n = store.objects.Number(i);
    const GeoPoint& p = store.objects.Point(i);
    const GeoLine& l = store.objects.Line(i);
    const GeoCircle& c = store.objects.Circle(i);
    if (n.chk != 0 && !Finite({n.Value})) return "number " + std::to_string(i);
    if (p.chk != 0 && !Finite({p.X, p.Y, p.Parameter})) return "point " + std::to_string(i);
    if (l.chk != 0 && !Finite({l.X1, l.Y1, l.X2, l.Y2, l.DirX, l.DirY})) return "line " + std::to_string(i);
    if (c.chk != 0 && !Finite({c.CX, c.CY, c.Radius})) return "circle " + std::to_string(i);
  }
  if (app.modes.entries[0] != kModeStandard) return "mode stack entry 0";
  if (app.modes.top < 0 || app.modes.top > kModeStackTop) return "mode stack top";
  if (const std::string orphan = ObjectNoStepMade(store); !orphan.empty()) return orphan;
  return BrokenModes(app);
}

// The figure as saved, read back into a store of its own, gives the same
// report.
std::string RoundTripDifference(const App& app, const std::string& path) {
  FigureStore saved = FigureToSave(app);
  if (const std::string unfinished = UnfinishedStep(saved); !unfinished.empty()) return unfinished;
  Int16 data_type = 1;
  if (!WriteConstructionFile(saved, path, data_type).ok) return "";  // a name a file cannot hold
  FigureStore loaded;
  const FileResult read = ReadConstructionFile(loaded, path, data_type);
  if (!read.ok) return "the saved figure does not load: " + read.message;
  if (FigureReportText(saved, path) != FigureReportText(loaded, path)) return "the report changed";
  return "";
}

class RandomSession {
 public:
  RandomSession(unsigned seed, std::string folder) : random_(seed), folder_(std::move(folder)) {
    for (const MenuItem& item : MenuTable()) {
      if (item.name != "mnuExit") items_.push_back(item.name);
    }
  }

  // One event; returns what it was, for the failure message.
  std::string Next() {
    QueueAnswers();
    // Dragging takes over the canvas; leave it now and then so that the
    // menus it disables get their turn.
    if (CurrentMode(t_.app) == kModeDeform && Pick(4) == 0) {
      CanvasKey(t_.app, 27);
      return "key 27 (end of drag)";
    }
    // What every command, new figure and load relies on: ending what waits
    // leaves nothing waiting, whatever it was.
    if (Pick(40) == 0) {
      EndPendingCommand(t_.app);
      if (CommandWaits(t_.app) || !t_.app.command.code.empty()) ADD_FAILURE() << "ending what waits left it waiting";
      return "end what waits";
    }
    // Figures need points before most commands can run.
    if (t_.app.store.NumOfObj[kPointKind] < 6 && Pick(8) == 0) {
      ChooseMenuItem(t_.app, "mnuPnewFreeP");
      return "menu mnuPnewFreeP";
    }
    switch (Pick(9)) {
      case 0:
      case 1: {
        const std::string_view name = items_[Pick(static_cast<int>(items_.size()))];
        ChooseMenuItem(t_.app, name);
        return "menu " + std::string(name);
      }
      case 2:
      case 3: {
        const float x = Coordinate();
        const float y = Coordinate();
        const int buttons = Pick(6) == 0 ? kRightButton : kLeftButton;
        CanvasPress(t_.app, x, y, buttons);
        return "press " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons);
      }
      case 4: {
        const float x = Coordinate();
        const float y = Coordinate();
        CanvasMove(t_.app, x, y, Pick(2) == 0 ? kLeftButton : 0);
        return "move " + std::to_string(x) + " " + std::to_string(y);
      }
      case 5: {
        static constexpr int kKeys[] = {13, 27, 37, 38, 39, 40, 65};
        const int key = kKeys[Pick(7)];
        CanvasKey(t_.app, key);
        return "key " + std::to_string(key);
      }
      case 6: {
        const int panel = 1 + Pick(4);
        PanelClick(t_.app, panel);
        return "panel " + std::to_string(panel);
      }
      case 7:
        return AnswerNumberDialog();
      default:
        return AnswerOtherWindows();
    }
  }

  App& app() { return t_.app; }
  HeadlessPlatform& platform() { return t_.platform; }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  float Coordinate() { return std::uniform_real_distribution<float>(-12, 12)(random_); }

  void QueueAnswers() {
    // Also formulas over the first numbers; palette numbers answer colour choices.
    static const char* const kAnswers[] = {"3", "2.5", "-1", "0", "1/2", "abc", "12", "1e400", "", "x1+x2*x1"};
    if (Pick(2) == 0) t_.platform.QueueInput(std::string(kAnswers[Pick(std::size(kAnswers))]));
    if (Pick(3) == 0) t_.platform.QueueFile(folder_ + "/figure.dat");
  }

  std::string AnswerNumberDialog() {
    if (!WindowShown(t_.app, NonModalWindow::LMSelNum)) return "numdlg (hidden)";
    switch (Pick(4)) {
      case 0:
        SelectListLine(t_.app, 1 + Pick(static_cast<int>(t_.app.numdlg.lines.size()) + 1));
        PressNumberOK(t_.app);
        return "numdlg list";
      case 1: {
        static const char* const kTexts[] = {"4", "3", "1", "2.5e3", "-0.5", "0", "7", "1e11", "-3e9", "1e400", "５"};
        SetText1(t_.app, kTexts[Pick(11)]);
        PressNewNumberOK(t_.app);
        return "numdlg new";
      }
      default:
        PressNumberCancel(t_.app);
        return "numdlg cancel";
    }
  }

  std::string AnswerOtherWindows() {
    if (WindowShown(t_.app, NonModalWindow::NewConstchk)) {
      const ConfirmButton button = static_cast<ConfirmButton>(Pick(3));
      PressConfirm(t_.app, button);
      return "confirm " + std::to_string(static_cast<int>(button));
    }
    if (WindowShown(t_.app, NonModalWindow::LMfrmAbout)) {
      if (Pick(2) == 0) StartSysInfo(t_.app);
      PressAboutOK(t_.app);
      return "about";
    }
    return "nothing";
  }

  std::mt19937 random_;
  std::string folder_;
  std::vector<std::string_view> items_;
  StartedApp t_;
};

TEST(RandomSession, TheFigureAndTheModesHoldTogetherThroughoutAndEverySaveLoadsBack) {
  ScratchFolder folder;
  RandomSession session(20261213, folder.File(""));
  const int events = EventCount();
  for (int e = 1; e <= events; ++e) {
    const std::string event = session.Next();
    const std::string broken = BrokenInvariant(session.app());
    ASSERT_EQ(broken, "") << "after event " << e << ": " << event;
    if (e % kRoundTripEvery == 0) {
      ASSERT_EQ(RoundTripDifference(session.app(), folder.File("roundtrip.dat")), "")
          << "after event " << e << ": " << event;
      session.platform().ClearEvents();
    }
  }
}

}  // namespace
}  // namespace zuzever
