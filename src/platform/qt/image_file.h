#pragma once
// Writing a canvas image: PNG, or binary PPM (P6), chosen by the file name.
#include <QImage>
#include <string>

#include "platform/pictures.h"

namespace zuzever {

// True when the name ends in ".png" or ".ppm" (any letter case).
bool IsImageFileName(const std::string& path);
// False when the name has neither ending or the file cannot be written;
// `reason` then says why, in the system's words where it gave any.
bool SaveImageFile(const QImage& image, const std::string& path, std::string& reason);
// The device pixels of a canvas image drawn at `ratio` that show `area` of
// the canvas.
QImage CroppedImage(const QImage& image, const PixelArea& area, double ratio);

}  // namespace zuzever
