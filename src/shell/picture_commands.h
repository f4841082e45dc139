#pragma once
// Pictures of the figure for worksheets, from the menus: "画像として書き出す...",
// "印刷..." and "図をコピー". Each shows the whole figure as a full redraw
// leaves the canvas, with the view and settings of the moment, on white
// paper.
#include <optional>

#include "platform/pictures.h"

namespace zuzever {

struct App;

extern const char* const kPictureEndingMessage;

// The canvas as a picture.
Picture CanvasPicture(App& app);
// The part of the canvas that the figure covers, as it is drawn now
// (objects, labels, number list, traces), with a margin, within the
// canvas; none for a figure that draws nothing there.
std::optional<PixelArea> FigureArea(App& app);
// What "画像として書き出す..." and "図をコピー" make: the canvas, or only
// the figure's area of it when the user chose so.
Picture WorksheetPicture(App& app);

void ExportPicture(App& app);
void PrintFigure(App& app);
void CopyFigure(App& app);

}  // namespace zuzever
