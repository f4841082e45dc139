#include "view/figure_drawing.h"

#include "shell/app.h"

namespace zuzever {

void DrawFigure(App&) {}

}  // namespace zuzever
