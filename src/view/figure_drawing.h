#pragma once
// Drawing of points, lines, circles and point labels.
namespace zuzever {

struct App;

void DrawFigure(App& app);

}  // namespace zuzever
