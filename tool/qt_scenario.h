#pragma once
// Scenarios played as zuzever-tool plays them: on an image canvas drawing
// texts in the canvas font, with Qt's pictures and image files, the
// interface's texts from the program's translations.
#include <istream>
#include <ostream>
#include <string>

#include "canvas_size.h"
#include "platform/interface_language.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_pictures.h"
#include "player_system.h"
#include "scenario_session.h"

namespace zuzever {

class QtPlayerSystem : public PlayerSystem {
 public:
  explicit QtPlayerSystem(CanvasSize size) : canvas_(size.width, size.height) {}
  PixelCanvas& Canvas() override { return canvas_; }
  PictureMaker* Pictures() override { return &pictures_; }
  bool SaveCanvasImage(const std::string& path, std::string& reason) override;

 private:
  ImageCanvas canvas_;
  QtPictures pictures_;
};

// A session on a system of its own.
struct QtScenarioSession : QtPlayerSystem, ScenarioSession {
  QtScenarioSession(CanvasSize size, const std::string& recovery_folder, std::ostream& transcript)
      : QtPlayerSystem(size), ScenarioSession(*this, recovery_folder, transcript) {}
};

// PlayScenario on a canvas of `size`, the texts the program shows in
// `language` for the run, whatever the locale.
int RunScenario(std::istream& script, const std::string& name, CanvasSize size,
                const std::string& recovery_folder, InterfaceLanguage language, std::ostream& out,
                std::ostream& err);

}  // namespace zuzever
