#include "view/view_transform.h"

#include "shell/app.h"

namespace zuzever {

void SetScreen(App& app) {
  ViewState& view = app.view;
  view.MaxOfX = view.dp * (app.canvas.WidthPixels() - 1) / 2;
  view.MaxOfY = view.dp * (app.canvas.HeightPixels() - 1) / 2;
  app.canvas.SetUserScale(-view.MaxOfX, view.MaxOfY, 2 * view.MaxOfX, -2 * view.MaxOfY);
}

void axis(App&) {}

}  // namespace zuzever
