#include <gtest/gtest.h>

#include "interaction/app.h"
#include "platform/headless_platform.h"

namespace zuzever {
namespace {

// Commands end the one waiting before they start, so a full stack means a
// fault of ours: a debug build stops, and no entry is ever overwritten.
TEST(ModeStack, PushingOntoAFullStackStopsADebugBuildAndOverwritesNothing) {
  NullCanvas canvas(41, 31);
  HeadlessPlatform platform(canvas);
  App app(platform);
  while (app.modes.top < kModeStackTop) PushMode(app, kModeSelect);
  const ModeStack full = app.modes;
  EXPECT_DEBUG_DEATH(PushMode(app, kModeDeform), "mode stack full");
  EXPECT_EQ(app.modes.entries, full.entries);
  EXPECT_EQ(app.modes.top, kModeStackTop);
}

}  // namespace
}  // namespace zuzever
