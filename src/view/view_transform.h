#pragma once
// World-to-canvas transform, zoom commands, grid and axes.
namespace zuzever {

struct App;

void SetScreen(App& app);
void axis(App& app);

}  // namespace zuzever
