/*
 * Builds Picture values of the figure and hands them to the platform for export, printing and
 * copying. CanvasPicture wraps a callback that redraws the whole figure through a
 * WhitePaperCanvas. WorksheetPicture adds a crop from FigureArea when app.figure_area_only is set,
 * but printing uses the uncropped canvas picture. On a failure the program beeps and shows the
 * platform's reason, escaped, after what failed.
 */
#include "shell/picture_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "model/escaped_text.h"
#include "model/interface_text.h"
#include "platform/white_paper_canvas.h"
#include "view/figure_extent.h"

namespace zuzever {

const char* const kPictureEndingMessage =
    TEXT_NOOP("Message",
              "画像の形式はファイル名の終わりで決まります。.png, .svg, .pdf "
              "のどれかで終わる名前にしてください。");

namespace {

// Canvas pixels around the figure's area.
constexpr int kFigureMargin = 10;

void ShowPictureFailure(App& app, const std::string& what, const std::string& reason) {
  app.platform.Beep();
  app.platform.MessageBox(what + ": " + EscapedText(reason));
}

}  // namespace

// A worksheet's picture is on white paper, not the window's grey.
Picture CanvasPicture(App& app) {
  // The callback captures app by reference, so it draws the figure as it stands when the picture
  // is drawn, and app must outlive the picture.
  return Picture{app.canvas.WidthPixels(), app.canvas.HeightPixels(), app.canvas.PixelRatio(),
                 [&app](Canvas& surface) {
                   WhitePaperCanvas paper(surface);
                   DrawWholeFigureOn(app, paper);
                 },
                 std::nullopt};
}

std::optional<PixelArea> FigureArea(App& app) {
  // kAsDrawn measures lines as the canvas shows them. An empty extent leaves nothing to crop to.
  const Extent extent = FigureExtent(DrawContextOf(app), app.locus, LineReach::kAsDrawn);
  if (extent.empty) return std::nullopt;
  const WorldCanvas& canvas = app.canvas;
  const double xs[] = {canvas.PixelX(extent.left), canvas.PixelX(extent.right)};
  const double ys[] = {canvas.PixelY(extent.top), canvas.PixelY(extent.bottom)};
  // A position lies on the pixel of its floor; the far pixel is kept whole.
  const auto from = [](const double (&v)[2], int size) {
    // With pixel edges 35.6 and 120.2 on a canvas 200 wide, from gives 35 - 10 = 25 and to gives
    // 120 + 1 + 10 = 131, so the area is 106 wide.
    return std::clamp(std::floor(std::min(v[0], v[1])) - kFigureMargin, 0.0,
                      static_cast<double>(size));
  };
  const auto to = [](const double (&v)[2], int size) {
    return std::clamp(std::floor(std::max(v[0], v[1])) + 1 + kFigureMargin, 0.0,
                      static_cast<double>(size));
  };
  const double left = from(xs, canvas.WidthPixels());
  const double right = to(xs, canvas.WidthPixels());
  const double top = from(ys, canvas.HeightPixels());
  const double bottom = to(ys, canvas.HeightPixels());
  // Clamping collapses the area when the figure lies wholly off one side of the canvas, for
  // example when both edges clamp to the width. The negated comparisons also reject NaN, so no
  // crop is made then.
  if (!(right > left) || !(bottom > top)) return std::nullopt;
  return PixelArea{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                   static_cast<int>(bottom - top)};
}

Picture WorksheetPicture(App& app) {
  Picture picture = CanvasPicture(app);
  if (app.figure_area_only) picture.crop = FigureArea(app);
  return picture;
}

void ExportPicture(App& app) {
  // The dialog starts from the current figure-area choice, and the answer is stored in app even
  // when the path is then rejected.
  const std::optional<PictureFileChoice> choice = app.platform.PictureFileDialog(app.figure_area_only);
  if (!choice) return;
  app.figure_area_only = choice->figure_area_only;
  const std::string& path = choice->path;
  // The format comes only from the path's ending. An unknown ending gets a message, without a
  // beep, and nothing is written.
  if (PictureFormatOf(path) == PictureFormat::kNone) {
    app.platform.MessageBox(TranslateMarked("Message", kPictureEndingMessage));
    return;
  }
  std::string reason;
  if (!app.platform.WritePicture(path, WorksheetPicture(app), reason)) {
    ShowPictureFailure(
        app, WithArgs(Translate("Message", "%1: 画像を書き出せません"), {EscapedText(path)}),
        reason);
  }
}

void PrintFigure(App& app) {
  std::string reason;
  // Only kFailed is reported; any other outcome passes silently.
  if (app.platform.PrintPicture(CanvasPicture(app), reason) == PrintOutcome::kFailed) {
    ShowPictureFailure(app, Translate("Message", "印刷できません"), reason);
  }
}

void CopyFigure(App& app) { app.platform.CopyPicture(WorksheetPicture(app)); }

}  // namespace zuzever
