/*
 * Runs the picture's draw callback, if there is one, on a fresh SvgCanvas and wraps the collected
 * elements in an SVG root. The width and height attributes equal the view box size, so one canvas
 * pixel stays one SVG unit. A crop of {10, 20, 100, 50} gives viewBox "10 20 100 50".
 */
#include "vector/svg_picture.h"

#include "vector/svg_canvas.h"

namespace zuzever {

std::string SvgDocument(const Picture& picture) {
  SvgCanvas canvas(picture.width, picture.height);
  if (picture.draw) picture.draw(canvas);
  // A crop shows its part of the canvas through the view box alone.
  const PixelArea area = picture.crop.value_or(PixelArea{0, 0, canvas.Width(), canvas.Height()});
  const std::string width = std::to_string(area.width);
  const std::string height = std::to_string(area.height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
         "\" height=\"" + height + "\" viewBox=\"" + std::to_string(area.left) + " " +
         std::to_string(area.top) + " " + width + " " + height + "\">\n" +
         canvas.Elements() + "</svg>\n";
}

}  // namespace zuzever
