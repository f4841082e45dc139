#include "geometry/number_steps.h"

#include "shell/app.h"

namespace zuzever {

void EvalNumberStep(App&, Int16) {}

}  // namespace zuzever
