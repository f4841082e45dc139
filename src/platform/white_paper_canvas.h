#pragma once
// A canvas that draws on another with white in place of the background
// colour: a picture for paper. The background colour is only ever the
// background or an erasure, so erasing stays exact and every other colour
// is drawn as it is.
#include "platform/switchable_canvas.h"

namespace zuzever {

constexpr Rgb kWhitePaper{255, 255, 255};

class WhitePaperCanvas : public SwitchableCanvas {
 public:
  explicit WhitePaperCanvas(Canvas& target) : SwitchableCanvas(target) {}

  void Clear(Rgb background) override { SwitchableCanvas::Clear(OnPaper(background)); }
  void BeginFrame(Rgb background) override {
    SwitchableCanvas::BeginFrame(OnPaper(background));
  }
  void SetPixel(double x, double y, Rgb colour, int width) override {
    SwitchableCanvas::SetPixel(x, y, OnPaper(colour), width);
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override {
    SwitchableCanvas::DrawLine(x1, y1, x2, y2, OnPaper(colour), width, style);
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override {
    SwitchableCanvas::DrawRect(x1, y1, x2, y2, OnPaper(colour), width, filled);
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override {
    SwitchableCanvas::DrawEllipse(cx, cy, rx, ry, OnPaper(colour), width);
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override {
    SwitchableCanvas::DrawText(x, y, utf8, OnPaper(colour), font_size);
  }
  void DrawDisc(double cx, double cy, int radius, Rgb colour) override {
    SwitchableCanvas::DrawDisc(cx, cy, radius, OnPaper(colour));
  }

 private:
  static Rgb OnPaper(Rgb colour) { return colour == kBackground ? kWhitePaper : colour; }
};

}  // namespace zuzever
