#pragma once
// Writing a picture drawn once as SVG or PDF, chosen by the file name. A
// canvas pixel is one unit of the picture: a pixel of the SVG at the
// resolution of the pixel surface, a point of the PDF page. Texts stay text:
// in the PDF with a subset of their font embedded.
#include <string>

#include "platform/pictures.h"

namespace zuzever {

// True when the name ends in ".svg" or ".pdf" (any letter case).
bool IsVectorFileName(const std::string& path);
// False when the name has neither ending or the file cannot be written, and
// `reason` then says why, in the system's words where it gave any. The PDF
// needs a QGuiApplication.
bool WriteVectorFile(const std::string& path, const Picture& picture, std::string& reason);

}  // namespace zuzever
