#pragma once
// What the scenario player takes from the system it runs on: the canvas,
// drawing texts in whatever font the system has, the pictures it can make
// and the image files it can write.
#include <string>

#include "platform/pictures.h"
#include "raster/pixel_canvas.h"

namespace zuzever {

class PlayerSystem {
 public:
  virtual ~PlayerSystem() = default;
  virtual PixelCanvas& Canvas() = 0;
  // None when the system makes no pictures.
  virtual PictureMaker* Pictures() = 0;
  // Writes the canvas as it stands to a .png or .ppm file; false with the
  // reason when it cannot.
  virtual bool SaveCanvasImage(const std::string& path, std::string& reason) = 0;
};

}  // namespace zuzever
