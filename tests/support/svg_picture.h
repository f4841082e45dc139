#pragma once
// The shapes of an SVG file, with the colours and dashes they or their
// groups are given.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace zuzever::testing_view {

struct SvgShape {
  std::string tag;  // rect, polyline, ellipse, text or whatever else was drawn
  // rect: x, y, width, height; polyline: x, y of each point; ellipse (a
  // circle among them): cx, cy, rx, ry; text: x, y of the baseline's start.
  std::vector<double> numbers;
  Rgb colour;  // of the stroke, or of the fill where there is no stroke
  bool dashed = false;
  std::vector<double> dashes;  // stroke-dasharray, then stroke-dashoffset last
  std::string text;
  std::string font_family;
};

struct SvgPicture {
  std::string error;  // empty when the file is well-formed XML
  std::string view_box;
  std::vector<SvgShape> shapes;
};

SvgPicture ReadSvg(const std::string& path);
SvgPicture ReadSvgText(const std::string& svg);

}  // namespace zuzever::testing_view
