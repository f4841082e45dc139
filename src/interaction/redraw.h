#pragma once
// The full and the incremental redraw: evaluate the figure and draw it.
namespace zuzever {

struct App;
class Canvas;

// Clears the canvas, draws grid and axes, evaluates every step, draws the
// figure, the number list and the traces, and refreshes the status line.
void RedrawAll(App& app);
// The picture a full redraw leaves, drawn without evaluating anything: for
// a canvas drawn once, such as a vector picture, after the figure was
// evaluated and drawn on the canvas it lives on. Every stored trace is drawn
// (the retained layers belong to that other canvas).
void DrawWholeFigure(App& app);
// The same on another surface of the canvas's size, such as a picture file.
void DrawWholeFigureOn(App& app, Canvas& surface);
// One drag step's drawing: traces or erases every moving object at its old
// place, evaluates again and draws, without clearing the canvas.
void RedrawMoved(App& app);
// Only the traces of a drag step, for a step that a full redraw ends.
void RecordStepTraces(App& app);

}  // namespace zuzever
