#pragma once
// An application after start-up on a headless canvas of the default size.
#include "interaction/app.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "shell/start_up.h"

namespace zuzever {

struct StartedApp {
  StartedApp() { StartUp(app); }
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  App app{platform};
};

}  // namespace zuzever
