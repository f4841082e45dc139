#pragma once
// The full and the incremental redraw: evaluate the figure and draw it.
namespace zuzever {

struct App;

// Clears the canvas, draws grid and axes, evaluates every step, draws the
// figure, the number list and the traces, and refreshes the status line.
void RedrawAll(App& app);
// One drag step's drawing: traces or erases every moving object at its old
// place, evaluates again and draws, without clearing the canvas.
void RedrawMoved(App& app);

}  // namespace zuzever
