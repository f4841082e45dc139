#pragma once
// The player's system under node: a pixel canvas with no font, so texts are
// left out; no drawing system for SVG, PDF or the clipboard; PPM and PNG
// files of our own.
#include "canvas_size.h"
#include "player_system.h"

namespace zuzever {

class NodeSystem : public PlayerSystem {
 public:
  explicit NodeSystem(CanvasSize size) : canvas_(size.width, size.height) {}
  PixelCanvas& Canvas() override { return canvas_; }
  PictureMaker* Pictures() override { return nullptr; }
  bool SaveCanvasImage(const std::string& path, std::string& reason) override;

 private:
  PixelCanvas canvas_;
};

}  // namespace zuzever
