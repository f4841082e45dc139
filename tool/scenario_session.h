#pragma once
// One application run by a scenario: started up on an image canvas, with
// every event of its platform printed to the transcript as it happens.
#include <ostream>

#include "canvas_size.h"
#include "interaction/app.h"
#include "platform/headless_platform.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_pictures.h"

namespace zuzever {

struct ScenarioSession {
  // Start-up, then the first showing's resize handling.
  ScenarioSession(CanvasSize size, std::ostream& transcript);
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  ImageCanvas canvas;
  QtPictures pictures;
  HeadlessPlatform platform;
  App app;
  std::ostream& out;
};

}  // namespace zuzever
