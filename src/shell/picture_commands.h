#pragma once
// Pictures of the figure for worksheets, from the menus: "画像として書き出す...",
// "印刷..." and "図をコピー". Each shows the whole figure as a full redraw
// leaves the canvas, with the view and settings of the moment, on white
// paper.
#include "platform/pictures.h"

namespace zuzever {

struct App;

extern const char* const kPictureEndingMessage;

// The canvas as a picture.
Picture CanvasPicture(App& app);

void ExportPicture(App& app);
void PrintFigure(App& app);
void CopyFigure(App& app);

}  // namespace zuzever
