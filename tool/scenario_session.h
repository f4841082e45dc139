#pragma once
// One application run by a scenario: started up on an image canvas, with
// every event of its platform printed to the transcript as it happens.
#include <ostream>
#include <string>

#include "canvas_size.h"
#include "interaction/app.h"
#include "platform/headless_platform.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_pictures.h"

namespace zuzever {

struct ScenarioSession {
  // Not started yet: replies queued now answer what start-up asks. An
  // empty `recovery_folder` keeps no recovery copy and offers none.
  ScenarioSession(CanvasSize size, const std::string& recovery_folder, std::ostream& transcript);
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  // Start-up, the first showing's resize handling, then the offer of the
  // recovery copies left behind.
  void Start();

  ImageCanvas canvas;
  QtPictures pictures;
  HeadlessPlatform platform;
  App app;
  std::ostream& out;
  std::string recovery_folder;
  bool started = false;
};

}  // namespace zuzever
