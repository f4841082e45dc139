#pragma once
// The list of computed numbers in the lower left corner of the canvas.
namespace zuzever {

struct App;

void DrawNumberList(App& app);

}  // namespace zuzever
