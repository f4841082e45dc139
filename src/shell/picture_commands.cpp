#include "shell/picture_commands.h"

#include <optional>

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "model/escaped_text.h"
#include "model/interface_text.h"
#include "platform/white_paper_canvas.h"

namespace zuzever {

const char* const kPictureEndingMessage =
    TEXT_NOOP("Message",
              "画像の形式はファイル名の終わりで決まります。.png, .svg, .pdf "
              "のどれかで終わる名前にしてください。");

namespace {

void ShowPictureFailure(App& app, const std::string& what, const std::string& reason) {
  app.platform.Beep();
  app.platform.MessageBox(what + ": " + EscapedText(reason));
}

}  // namespace

// A worksheet's picture is on white paper, not the window's grey.
Picture CanvasPicture(App& app) {
  return Picture{app.canvas.WidthPixels(), app.canvas.HeightPixels(), app.canvas.PixelRatio(),
                 [&app](Canvas& surface) {
                   WhitePaperCanvas paper(surface);
                   DrawWholeFigureOn(app, paper);
                 }};
}

void ExportPicture(App& app) {
  const std::optional<std::string> path = app.platform.SaveFileDialog(FileKind::kPicture);
  if (!path) return;
  if (PictureFormatOf(*path) == PictureFormat::kNone) {
    app.platform.MessageBox(TranslateMarked("Message", kPictureEndingMessage));
    return;
  }
  std::string reason;
  if (!app.platform.WritePicture(*path, CanvasPicture(app), reason)) {
    ShowPictureFailure(
        app, WithArgs(Translate("Message", "%1: 画像を書き出せません"), {EscapedText(*path)}),
        reason);
  }
}

void PrintFigure(App& app) {
  std::string reason;
  if (app.platform.PrintPicture(CanvasPicture(app), reason) == PrintOutcome::kFailed) {
    ShowPictureFailure(app, Translate("Message", "印刷できません"), reason);
  }
}

void CopyFigure(App& app) { app.platform.CopyPicture(CanvasPicture(app)); }

}  // namespace zuzever
