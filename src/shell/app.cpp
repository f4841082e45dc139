/*
 * Builds the state on its platform's canvas; emptying the figure also clears its locus traces.
 */
#include "shell/app.h"

#include "view/view_transform.h"

namespace zuzever {

App::App(Platform& platform_in) : platform(platform_in), canvas(platform_in.canvas()) {
  SetScreen(*this);
}

void ResetFigure(App& app) {
  ResetFigure(app.store, kObjCapacity);
  LocusReset(app.locus);
}

}  // namespace zuzever
