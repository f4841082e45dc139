#include "view/figure_picture.h"

#include "shell/app.h"
#include "view/figure_drawing.h"
#include "view/locus.h"
#include "view/number_list.h"
#include "view/view_transform.h"

namespace zuzever {

void DrawWholeFigure(App& app) {
  app.canvas.Clear();
  if (app.view.AxisSW != 0) axis(app);
  DrawFigure(app);
  DrawNumberList(app);
  // Layers that say they hold the traces hold them on another canvas.
  app.locus.layers.stale = true;
  LocusRedraw(app);
  app.locus.layers.stale = true;
}

}  // namespace zuzever
