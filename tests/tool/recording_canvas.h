#pragma once
// A canvas that keeps every drawing call, to compare what one drawing pass
// hands a surface with what another surface made of it.
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace zuzever::testing_view {

struct DrawCall {
  enum class Kind { kPixel, kLine, kRect, kEllipse, kText };
  Kind kind;
  // Pixel and text: x, y; line and rectangle: both ends; ellipse: cx, cy, rx, ry.
  std::array<double, 4> at{};
  Rgb colour;
  LineStyle style = LineStyle::kSolid;
  std::string text;
};

class RecordingCanvas : public NullCanvas {
 public:
  using NullCanvas::NullCanvas;
  void SetPixel(double x, double y, Rgb colour, int) override {
    calls.push_back({DrawCall::Kind::kPixel, {x, y}, colour, LineStyle::kSolid, {}});
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int,
                LineStyle style) override {
    calls.push_back({DrawCall::Kind::kLine, {x1, y1, x2, y2}, colour, style, {}});
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int, bool) override {
    calls.push_back({DrawCall::Kind::kRect, {x1, y1, x2, y2}, colour, LineStyle::kSolid, {}});
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int) override {
    calls.push_back({DrawCall::Kind::kEllipse, {cx, cy, rx, ry}, colour, LineStyle::kSolid, {}});
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double) override {
    calls.push_back({DrawCall::Kind::kText, {x, y}, colour, LineStyle::kSolid, std::string(utf8)});
  }

  std::vector<DrawCall> calls;
};

}  // namespace zuzever::testing_view
