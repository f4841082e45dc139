#include "vector/svg_picture.h"

#include "vector/svg_canvas.h"

namespace zuzever {

std::string SvgDocument(const Picture& picture) {
  SvgCanvas canvas(picture.width, picture.height);
  if (picture.draw) picture.draw(canvas);
  const std::string width = std::to_string(canvas.Width());
  const std::string height = std::to_string(canvas.Height());
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
         "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n" +
         canvas.Elements() + "</svg>\n";
}

}  // namespace zuzever
