#pragma once
// The view follows the wheel, a pinch and a drag: zooms about a point and
// moves, each drawn anew at once.
#include "model/interface_text.h"

namespace zuzever {

struct App;

constexpr double kZoomLimit = 0.0001;  // smallest dp
inline constexpr const char* kZoomLimitMessage =
    TEXT_NOOP("Message", "そろそろ限界ですので,元の画面に戻します");
// One notch of the wheel zooms by this much.
constexpr double kWheelFactor = 1.25;

// The standard scale with the origin at the centre ("標準に戻す").
void StandardView(App& app);
// The view scaled by `factor` (above 1 magnifies) about world point (x, y),
// which stays where it is on the canvas. Past the magnification limit the
// message, and the standard view.
void ZoomAbout(App& app, double x, double y, double factor);
// A wheel turned by `notches` (a touchpad's fine steps are fractions) with
// the pointer at (x, y).
void WheelZoom(App& app, double x, double y, double notches);
// The figure moves by (dx, dy) canvas pixels, right and down.
void PanView(App& app, double dx, double dy);
// A drag holds world point (from_x, from_y) under the pointer, now at (x, y).
void PanHolding(App& app, double from_x, double from_y, double x, double y);

}  // namespace zuzever
