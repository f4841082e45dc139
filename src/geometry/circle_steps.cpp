#include "geometry/circle_steps.h"

#include "shell/app.h"

namespace zuzever {

void EvalCircleStep(App&, Int16) {}

}  // namespace zuzever
