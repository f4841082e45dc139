// The module the page loads: one program, driven by the page through these
// functions. Each event is handled to its end, as the desktop's are; a
// dialog on the way suspends the module, and the page holds back further
// events until the call has returned.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>

#include "english_texts.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "interaction/number_dialog.h"
#include "interaction/view_moves.h"
#include "model/interface_text.h"
#include "platform/web/page_calls.h"
#include "page_lists.h"
#include "platform/web/web_platform.h"
#include "shell/about_box.h"
#include "shell/file_commands.h"
#include "shell/menu_choice.h"
#include "shell/new_figure.h"
#include "view/number_list.h"
#include "shell/option_dialogs.h"
#include "shell/recovery.h"
#include "shell/settle_changes.h"
#include "shell/start_up.h"
#include "shell/view_commands.h"

namespace zuzever {
namespace {

struct WebProgram {
  WebProgram(int width, int height, double ratio) : platform(width, height, ratio), app(platform) {}
  WebPlatform platform;
  App app;
};

// The module holds one program for the page, made when the page starts it.
std::unique_ptr<WebProgram> program;

// A text handed to the page, kept until the next one.
std::string handed;
const char* Handed(std::string text) {
  handed = std::move(text);
  return handed.c_str();
}

template <typename Handler>
void Handle(Handler handler) {
  if (!program) return;
  handler(program->app);
  SettleChanges(program->app);
}

// A position on the canvas, in pixels from its top-left corner, as the
// world coordinates the core takes.
float WorldX(const App& app, int x) { return static_cast<float>(app.canvas.WorldX(x)); }
float WorldY(const App& app, int y) { return static_cast<float>(app.canvas.WorldY(y)); }

Pointer PointerOf(int touch) { return touch != 0 ? Pointer::kTouch : Pointer::kMouse; }

constexpr mode_t kFileMask = 022;

enum NumberButton { kNumberOK, kNumberCancel, kNewNumberOK, kListPart, kNewPart };

}  // namespace
}  // namespace zuzever

using namespace zuzever;

extern "C" {

// Before the start: the page's own texts are read in the language too.
EMSCRIPTEN_KEEPALIVE void zv_language(int english) {
  SetTextTranslator(english != 0 ? TextTranslator(EnglishTextOf) : TextTranslator());
}

EMSCRIPTEN_KEEPALIVE void zv_start(int width, int height, double ratio) {
  // emscripten starts a module with a umask of 0777, under which a saved
  // file could not even be read back for its download.
  ::umask(kFileMask);
  program = std::make_unique<WebProgram>(width, height, ratio);
  Handle([](App& app) { StartUp(app); });
}

EMSCRIPTEN_KEEPALIVE void zv_resize(int width, int height, double ratio) {
  Handle([=](App& app) {
    program->platform.Screen().Resize(width, height, ratio);
    CanvasSizeChanged(app);
  });
}

EMSCRIPTEN_KEEPALIVE void zv_press(int x, int y, int buttons, int touch) {
  Handle([=](App& app) { CanvasPress(app, WorldX(app, x), WorldY(app, y), buttons, PointerOf(touch)); });
}

EMSCRIPTEN_KEEPALIVE void zv_move(int x, int y, int buttons, int touch) {
  Handle([=](App& app) { CanvasMove(app, WorldX(app, x), WorldY(app, y), buttons, PointerOf(touch)); });
}

EMSCRIPTEN_KEEPALIVE void zv_release(int x, int y, int buttons, int touch) {
  Handle([=](App& app) { CanvasRelease(app, WorldX(app, x), WorldY(app, y), buttons, PointerOf(touch)); });
}

// A wheel turned by `notches` (fractions from a touchpad), positive to
// zoom in, with the pointer on pixel (x, y).
EMSCRIPTEN_KEEPALIVE void zv_wheel(int x, int y, double notches) {
  Handle([=](App& app) { WheelZoom(app, WorldX(app, x), WorldY(app, y), notches); });
}

// The figure moved by (dx, dy) pixels, right and down.
EMSCRIPTEN_KEEPALIVE void zv_pan(double dx, double dy) {
  Handle([=](App& app) { PanView(app, dx, dy); });
}

// A pinch about pixel (x, y) that scales the view by `factor`.
EMSCRIPTEN_KEEPALIVE void zv_pinch(int x, int y, double factor) {
  Handle([=](App& app) { ZoomAbout(app, WorldX(app, x), WorldY(app, y), factor); });
}

EMSCRIPTEN_KEEPALIVE void zv_key(int key) {
  Handle([=](App& app) { CanvasKey(app, key); });
}

EMSCRIPTEN_KEEPALIVE void zv_panel(int panel) {
  Handle([=](App& app) { PanelClick(app, panel); });
}

EMSCRIPTEN_KEEPALIVE void zv_menu(const char* name) {
  const std::string chosen(name);
  Handle([&](App& app) { ChooseMenuItem(app, chosen); });
}

// A figure file the page put into the module's files, dropped on the page.
EMSCRIPTEN_KEEPALIVE void zv_open(const char* path) {
  const std::string opened(path);
  Handle([&](App& app) {
    program->platform.FileArrived(opened);
    OpenFigureFile(app, opened);
  });
}

EMSCRIPTEN_KEEPALIVE void zv_number_button(int button) {
  Handle([=](App& app) {
    switch (button) {
      case kNumberOK:
        return PressNumberOK(app);
      case kNumberCancel:
        return PressNumberCancel(app);
      case kNewNumberOK:
        return PressNewNumberOK(app);
      case kListPart:
        return ShowListPart(app);
      case kNewPart:
        return ShowNewNumberPart(app);
      default:
        return;
    }
  });
}

EMSCRIPTEN_KEEPALIVE void zv_number_text(const char* text) {
  const std::string typed(text);
  Handle([&](App& app) { SetText1(app, typed); });
}

EMSCRIPTEN_KEEPALIVE void zv_number_select(int line) {
  Handle([=](App& app) { SelectListLine(app, line); });
}

EMSCRIPTEN_KEEPALIVE void zv_confirm(int button) {
  Handle([=](App& app) { PressConfirm(app, static_cast<ConfirmButton>(button)); });
}

EMSCRIPTEN_KEEPALIVE void zv_about_ok() { Handle(PressAboutOK); }

EMSCRIPTEN_KEEPALIVE void zv_about_system_info() { Handle(StartSysInfo); }

EMSCRIPTEN_KEEPALIVE const char* zv_menu_table() { return Handed(MenuTableList()); }

EMSCRIPTEN_KEEPALIVE const char* zv_menu_states() {
  return program ? Handed(MenuStateList(program->app)) : "";
}

EMSCRIPTEN_KEEPALIVE const char* zv_number_dialog() {
  return program ? Handed(NumberDialogList(program->app)) : "";
}

EMSCRIPTEN_KEEPALIVE const char* zv_program_info() { return Handed(ProgramInfoList()); }

// Where a world position shows on the canvas, in pixels from its top-left
// corner: for whatever points at the figure from outside, tests included.
EMSCRIPTEN_KEEPALIVE const char* zv_pixel_of(double x, double y) {
  if (!program) return "";
  const WorldCanvas& canvas = program->app.canvas;
  return Handed(std::to_string(canvas.PixelX(x)) + page::kFieldSeparator + std::to_string(canvas.PixelY(y)));
}

// The world position a press on a pixel gives the core, as exact decimals.
EMSCRIPTEN_KEEPALIVE const char* zv_world_of(int x, int y) {
  if (!program) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%.9g%c%.9g", WorldX(program->app, x), page::kFieldSeparator,
                WorldY(program->app, y));
  return Handed(text);
}

EMSCRIPTEN_KEEPALIVE const char* zv_palette() { return Handed(PaletteList()); }

EMSCRIPTEN_KEEPALIVE const char* zv_translate(const char* context, const char* source) {
  return Handed(Translate(context, source));
}

EMSCRIPTEN_KEEPALIVE int zv_modified() { return program && program->app.modified ? 1 : 0; }

// The bytes of the last text handed, for one that is not UTF-8.
EMSCRIPTEN_KEEPALIVE int zv_handed_size() { return static_cast<int>(handed.size()); }

// What the page's recovery copy is to hold now, or null when it keeps the
// copy it has (a drag runs) or needs none (zv_modified says which).
EMSCRIPTEN_KEEPALIVE const char* zv_recovery_figure() {
  if (!program) return nullptr;
  const std::optional<std::string> bytes = RecoveryFigureBytes(program->app);
  return bytes ? Handed(*bytes) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* zv_current_file() {
  return program && program->app.has_own_file ? Handed(program->app.CurrentFile) : "";
}

// A copy left by a tab that went, put into the module's files by the
// page: the desktop's question, and the figure restored when so.
EMSCRIPTEN_KEEPALIVE int zv_offer_copy(const char* path, const char* name) {
  LeftCopyAnswer answer = LeftCopyAnswer::kLater;
  const std::string copy(path);
  const std::string file(name);
  Handle([&](App& app) { answer = OfferLeftCopy(app, copy, file); });
  return static_cast<int>(answer);
}

// The rows the number list draws now, for a screen reader: one record each.
EMSCRIPTEN_KEEPALIVE const char* zv_number_list() {
  if (!program) return "";
  std::string list;
  for (const NumberListRow& row : NumberListRows(DrawContextOf(program->app))) {
    if (!list.empty()) list += page::kRecordSeparator;
    list += row.text;
  }
  return Handed(list);
}

// The options the page keeps between visits.
EMSCRIPTEN_KEEPALIVE const char* zv_options() {
  if (!program) return "";
  const OptionValues v = CurrentOptions(program->app);
  std::string list;
  for (const std::string& field :
       {std::string(v.labels_shown ? "1" : "0"), std::string(v.axes ? "1" : "0"),
        std::string(v.large_points ? "1" : "0"), std::to_string(v.pen_width),
        std::to_string(v.font_size), std::to_string(v.digits), std::string(v.direct ? "1" : "0"),
        std::to_string(static_cast<int>(v.number_corner)), std::string(v.figure_area_only ? "1" : "0")}) {
    if (!list.empty()) list += page::kFieldSeparator;
    list += field;
  }
  return Handed(list);
}

EMSCRIPTEN_KEEPALIVE void zv_take_options(int labels, int axes, int large_points, int pen_width,
                                          double font_size, int digits, int direct, int corner,
                                          int figure_area_only) {
  Handle([=](App& app) {
    const bool known = corner >= static_cast<int>(NumberCorner::kLowerLeft) &&
                       corner <= static_cast<int>(NumberCorner::kLowerRight);
    TakeOptions(app, {labels != 0, axes != 0, large_points != 0, direct != 0, pen_width, font_size, digits,
                      known ? static_cast<NumberCorner>(corner) : app.settings.number_corner,
                      figure_area_only != 0});
  });
}

EMSCRIPTEN_KEEPALIVE int zv_exit_requested() {
  return program && program->app.exit_requested ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const void* zv_pixels() {
  return program ? program->platform.Screen().DevicePixels() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int zv_device_width() {
  return program ? program->platform.Screen().DeviceWidth() : 0;
}

EMSCRIPTEN_KEEPALIVE int zv_device_height() {
  return program ? program->platform.Screen().DeviceHeight() : 0;
}

}  // extern "C"
