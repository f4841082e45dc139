#pragma once
// The picture a full redraw leaves, drawn without evaluating anything: for
// a canvas drawn once, such as a vector picture, after the figure was
// evaluated and drawn on the canvas it lives on.
namespace zuzever {

struct App;

// Background, grid and axes, objects, labels, the number list and every
// stored trace (the retained layers are left stale: they belong to the
// canvas drawn on before).
void DrawWholeFigure(App& app);

}  // namespace zuzever
