#include "geometry/line_steps.h"

#include "shell/app.h"

namespace zuzever {

void EvalLineStep(App&, Int16) {}

}  // namespace zuzever
