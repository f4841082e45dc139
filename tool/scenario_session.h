#pragma once
// One application run by a scenario: started up on the system's canvas,
// with every event of its platform printed to the transcript as it happens.
#include <ostream>
#include <string>

#include "interaction/app.h"
#include "platform/headless_platform.h"
#include "player_system.h"

namespace zuzever {

struct ScenarioSession {
  // Not started yet: replies queued now answer what start-up asks. An
  // empty `recovery_folder` keeps no recovery copy and offers none.
  ScenarioSession(PlayerSystem& system, const std::string& recovery_folder,
                  std::ostream& transcript);
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  // Start-up, the first showing's resize handling, then the offer of the
  // recovery copies left behind.
  void Start();

  PlayerSystem& system;
  PixelCanvas& canvas;
  HeadlessPlatform platform;
  App app;
  std::ostream& out;
  std::string recovery_folder;
  bool started = false;
};

}  // namespace zuzever
