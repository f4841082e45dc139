#pragma once
// Writing a picture drawn once as SVG or PDF, chosen by the file name. A
// canvas pixel is one unit of the picture: a pixel of the SVG at the
// resolution of the pixel surface, a point of the PDF page. Texts stay text:
// in the PDF with a subset of their font embedded.
#include <QIODevice>
#include <QString>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace zuzever {

// True when the name ends in ".svg" or ".pdf" (any letter case).
bool IsVectorFileName(const std::string& path);
// Lets `draw` draw a picture of width x height canvas pixels and writes it;
// false when the name has neither ending or the file cannot be written, and
// `reason` then says why, in the system's words where it gave any. Needs a
// QGuiApplication.
bool WriteVectorFile(const std::string& path, int width, int height,
                     const std::function<void(Canvas&)>& draw, std::string& reason);
// The SVG alone, onto an open device; false when it could not be drawn.
bool WriteSvg(QIODevice& device, const QString& title, int width, int height,
              const std::function<void(Canvas&)>& draw);

}  // namespace zuzever
