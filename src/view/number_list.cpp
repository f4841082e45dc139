#include "view/number_list.h"

#include "shell/app.h"

namespace zuzever {

void DrawNumberList(App&) {}

}  // namespace zuzever
