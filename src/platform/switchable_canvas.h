/*
 * Forwards every Canvas call unchanged to the canvas it currently points at. SwitchTo retargets
 * it, so code holding a reference to this canvas draws on whichever surface was set last. Size and
 * pixel ratio are also read from the current target, so they change with it.
 */
#pragma once
// A canvas that passes every call on to the canvas it is switched to, so
// that an application bound to it once can draw onto another surface.
#include "platform/canvas.h"

namespace zuzever {

class SwitchableCanvas : public Canvas {
 public:
  // Keeps only the address: the target must outlive every call, or be switched away from before it
  // is destroyed.
  explicit SwitchableCanvas(Canvas& target) : target_(&target) {}
  // Takes effect from the next call on. A frame begun on one target gets its FinishFrame on
  // whichever target is current by then.
  void SwitchTo(Canvas& target) { target_ = &target; }

  int Width() const override { return target_->Width(); }
  int Height() const override { return target_->Height(); }
  double PixelRatio() const override { return target_->PixelRatio(); }
  void Clear(Rgb background) override { target_->Clear(background); }
  void SetPixel(double x, double y, Rgb colour, int width) override {
    target_->SetPixel(x, y, colour, width);
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, int width,
                LineStyle style) override {
    target_->DrawLine(x1, y1, x2, y2, colour, width, style);
  }
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, int width,
                bool filled) override {
    target_->DrawRect(x1, y1, x2, y2, colour, width, filled);
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, Rgb colour, int width) override {
    target_->DrawEllipse(cx, cy, rx, ry, colour, width);
  }
  void DrawText(double x, double y, std::string_view utf8, Rgb colour, double font_size) override {
    target_->DrawText(x, y, utf8, colour, font_size);
  }
  void DrawDisc(double cx, double cy, int radius, Rgb colour) override {
    target_->DrawDisc(cx, cy, radius, colour);
  }
  void DrawInto(int layer) override { target_->DrawInto(layer); }
  void ClearLayer(int layer) override { target_->ClearLayer(layer); }
  void PaintLayer(int layer) override { target_->PaintLayer(layer); }
  void BeginFrame(Rgb background) override { target_->BeginFrame(background); }
  void FinishFrame() override { target_->FinishFrame(); }

 private:
  // Never null, since it is only ever set from a reference.
  Canvas* target_;
};

}  // namespace zuzever
