#pragma once
// A picture of the figure as an SVG document, the same bytes wherever it
// is made: the desktop's export and copy, the tool's render and the page.
// A canvas pixel is a pixel of the SVG, so it prints at the size of the PNG
// of the same figure.
#include <string>

#include "platform/pictures.h"

namespace zuzever {

std::string SvgDocument(const Picture& picture);

}  // namespace zuzever
