#pragma once
// The canvas as a binary PPM (P6) or PNG file, with no drawing system to
// encode it: PNG's pixels are stored uncompressed.
#include <string>

#include "platform/pictures.h"
#include "raster/pixel_canvas.h"

namespace zuzever {

// False with the system's reason when the file cannot be written; the
// format is chosen by the ending of the name.
bool SaveCanvasFile(const PixelCanvas& canvas, const std::string& path, std::string& reason);
// Only `area` of the canvas, cut to the canvas.
bool SaveCanvasFile(const PixelCanvas& canvas, const PixelArea& area, const std::string& path,
                    std::string& reason);

}  // namespace zuzever
