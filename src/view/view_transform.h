#pragma once
// World-to-canvas transform, grid and axes.
namespace zuzever {

class WorldCanvas;
struct ViewState;

// Lays the world over the canvas: origin at the centre, y up, dp world
// units per pixel. A canvas of one pixel or less draws nothing until the
// next call finds a size.
void SetScreen(ViewState& view, WorldCanvas& canvas);
// Grid (dotted, one world unit apart) and axes (solid), in grey 170 while
// the axis switch is on and 190 while it is off.
void axis(WorldCanvas& canvas, const ViewState& view);

}  // namespace zuzever
