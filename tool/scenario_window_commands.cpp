/*
 * Implements the scenario commands aimed at the main window: menu choices, pointer events on the
 * canvas, wheel and pinch zoom, panning, keys, panel clicks, resizing and saving the canvas image.
 * Each command parses its words in a fixed order: the position first, then optional words such as
 * a button name, "shift" and "touch". Anything left over is rejected with NothingAfter before the
 * app is called, so a line that fails to parse changes nothing.
 */
#include <cmath>
#include <utility>

#include "canvas_size.h"
#include "interaction/events.h"
#include "interaction/status_line.h"
#include "interaction/view_moves.h"
#include "parse_number.h"
#include "model/escaped_text.h"
#include "scenario_commands.h"
#include "shell/menu_choice.h"
#include "shell/view_commands.h"

namespace zuzever::scenario {

namespace {

// Release uses this press table too. Move has its own table, which allows "none" for no button
// held but does not include right.
constexpr std::pair<std::string_view, int> kPressButtons[] = {
    {"left", kLeftButton}, {"right", kRightButton}, {"middle", kMiddleButton}};
constexpr std::pair<std::string_view, int> kMoveButtons[] = {
    {"left", kLeftButton}, {"middle", kMiddleButton}, {"none", 0}};
constexpr std::string_view kShift = "shift";
constexpr std::string_view kTouch = "touch";

struct Position {
  float x = 0;
  float y = 0;
};

// World coordinates as the mouse gives them: finite 32-bit floats.
std::optional<float> ParseCoordinate(std::string_view word) {
  // Besides parse failures, this also rejects NaN and the infinities.
  const auto value = ParseNumber<float>(word);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// The position in the first two arguments, or why there is none.
ScenarioError ReadPosition(const ScenarioArgs& args, Position& position) {
  if (args.size() < 2) return Missing("coordinates X Y");
  const auto x = ParseCoordinate(args[0]);
  if (!x) return Bad("coordinate", args[0]);
  const auto y = ParseCoordinate(args[1]);
  if (!y) return Bad("coordinate", args[1]);
  position = {*x, *y};
  return std::nullopt;
}

// The buttons named by argument `at`, if it names some; `at` moves past it.
template <std::size_t N>
int ReadButtons(const ScenarioArgs& args, std::size_t& at,
                const std::pair<std::string_view, int> (&names)[N]) {
  if (at < args.size()) {
    for (const auto& [name, buttons] : names) {
      if (args[at] == name) {
        ++at;
        return buttons;
      }
    }
  }
  // With no match, or no word left, the left button is assumed and `at` stays put, so an unknown
  // word is later reported by NothingAfter. For example, "press 1 2" and "press 1 2 left" both
  // press left, while "press 1 2 up" gives unexpected "up".
  return kLeftButton;
}

// A scenario may say that shift is held; nothing on the canvas depends on it.
void SkipShift(const ScenarioArgs& args, std::size_t& at) {
  if (at < args.size() && args[at] == kShift) ++at;
}

// A touch in place of the mouse, if argument `at` says so.
Pointer ReadPointer(const ScenarioArgs& args, std::size_t& at) {
  if (at < args.size() && args[at] == kTouch) {
    ++at;
    return Pointer::kTouch;
  }
  return Pointer::kMouse;
}

}  // namespace

ScenarioError Menu(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("menu item name");
  if (auto error = NothingAfter(args, 1)) return error;
  const std::string name(args[0]);
  switch (ChooseMenuItem(session.app, name)) {
    case MenuChoice::kUnknownItem:
      return "unknown menu item \"" + name + "\"";
    case MenuChoice::kDisabled:
      // A disabled item is not an error: the line succeeds and only this note goes to the
      // transcript.
      session.out << "disabled: " << name << '\n';
      break;
    case MenuChoice::kDone:
      break;
  }
  return std::nullopt;
}

ScenarioError Press(ScenarioSession& session, const ScenarioArgs& args) {
  Position at;
  if (auto error = ReadPosition(args, at)) return error;
  // Word order is fixed as X Y [button] [shift] [touch]. "press 1 2 touch left" fails because
  // "left" after "touch" is unexpected.
  std::size_t next = 2;
  const int buttons = ReadButtons(args, next, kPressButtons);
  SkipShift(args, next);
  const Pointer pointer = ReadPointer(args, next);
  if (auto error = NothingAfter(args, next)) return error;
  CanvasPress(session.app, at.x, at.y, buttons, pointer);
  return std::nullopt;
}

ScenarioError Move(ScenarioSession& session, const ScenarioArgs& args) {
  Position at;
  if (auto error = ReadPosition(args, at)) return error;
  std::size_t next = 2;
  // Unlike press, move accepts no shift word.
  const int buttons = ReadButtons(args, next, kMoveButtons);
  const Pointer pointer = ReadPointer(args, next);
  if (auto error = NothingAfter(args, next)) return error;
  CanvasMove(session.app, at.x, at.y, buttons, pointer);
  return std::nullopt;
}

ScenarioError Release(ScenarioSession& session, const ScenarioArgs& args) {
  Position at;
  if (auto error = ReadPosition(args, at)) return error;
  std::size_t next = 2;
  const int buttons = ReadButtons(args, next, kPressButtons);
  const Pointer pointer = ReadPointer(args, next);
  if (auto error = NothingAfter(args, next)) return error;
  CanvasRelease(session.app, at.x, at.y, buttons, pointer);
  return std::nullopt;
}

// A position and a finite number after it.
ScenarioError ReadPositionAnd(const ScenarioArgs& args, std::string_view what, Position& at, double& value) {
  if (auto error = ReadPosition(args, at)) return error;
  // ReadPosition has already required two words, so the value is the third word.
  if (args.size() < 3) return Missing(std::string(what));
  const auto parsed = ParseNumber<double>(args[2]);
  if (!parsed || !std::isfinite(*parsed)) return Bad(std::string(what), args[2]);
  value = *parsed;
  return NothingAfter(args, 3);
}

ScenarioError Wheel(ScenarioSession& session, const ScenarioArgs& args) {
  Position at;
  double notches = 0;
  if (auto error = ReadPositionAnd(args, "notches", at, notches)) return error;
  WheelZoom(session.app, at.x, at.y, notches);
  return std::nullopt;
}

ScenarioError Pinch(ScenarioSession& session, const ScenarioArgs& args) {
  Position at;
  double factor = 0;
  if (auto error = ReadPositionAnd(args, "factor", at, factor)) return error;
  // The negated test rejects zero and negatives, so 0 and -2 are bad factors while 0.5 passes.
  if (!(factor > 0)) return Bad("factor", args[2]);
  ZoomAbout(session.app, at.x, at.y, factor);
  return std::nullopt;
}

ScenarioError Pan(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 2) return Missing("pixels DX DY");
  const auto dx = ParseNumber<double>(args[0]);
  if (!dx || !std::isfinite(*dx)) return Bad("pixels", args[0]);
  const auto dy = ParseNumber<double>(args[1]);
  if (!dy || !std::isfinite(*dy)) return Bad("pixels", args[1]);
  if (auto error = NothingAfter(args, 2)) return error;
  PanView(session.app, *dx, *dy);
  return std::nullopt;
}

ScenarioError Key(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("key code");
  // Any integer that ParseNumber accepts is passed on; no range is checked here.
  const auto code = ParseNumber<int>(args[0]);
  if (!code) return Bad("key code", args[0]);
  std::size_t next = 1;
  SkipShift(args, next);
  if (auto error = NothingAfter(args, next)) return error;
  CanvasKey(session.app, *code);
  return std::nullopt;
}

ScenarioError Panel(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 1) return Missing("panel number");
  const auto panel = ParseNumber<int>(args[0]);
  // Panel numbers run from 1 to kCandidatePanel, the same range that print status lists.
  if (!panel || *panel < 1 || *panel > kCandidatePanel) return Bad("panel number", args[0]);
  if (auto error = NothingAfter(args, 1)) return error;
  PanelClick(session.app, *panel);
  return std::nullopt;
}

ScenarioError Resize(ScenarioSession& session, const ScenarioArgs& args) {
  if (args.size() < 2) return Missing("size W H");
  if (auto error = NothingAfter(args, 2)) return error;
  // ParseCanvasSides decides which sizes are allowed, and the error quotes CanvasSideRule so its
  // wording matches.
  const auto size = ParseCanvasSides(args[0], args[1]);
  if (!size) {
    return Bad("size", std::string(args[0]) + " " + std::string(args[1])) + ", want " +
           CanvasSideRule();
  }
  // The canvas is resized first so that CanvasSizeChanged sees the new size.
  session.canvas.Resize(size->width, size->height);
  CanvasSizeChanged(session.app);
  return std::nullopt;
}

ScenarioError Render(ScenarioSession& session, const ScenarioArgs& args) {
  // The path is the whole rest of the line, so it may contain blanks.
  const std::string path(args.RestAfter(0));
  if (path.empty()) return Missing("output file");
  const PictureFormat format = PictureFormatOf(path);
  // Any format other than PNG or PPM is refused before anything is written.
  if (format != PictureFormat::kPng && format != PictureFormat::kPpm) {
    return Bad("output file", path) + ", want .png or .ppm";
  }
  std::string reason;
  if (!session.system.SaveCanvasImage(path, reason)) {
    return "cannot write \"" + EscapedText(path) + "\": " + EscapedText(reason);
  }
  return std::nullopt;
}

}  // namespace zuzever::scenario
