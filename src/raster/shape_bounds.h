#pragma once
// What of a shape can show on a canvas. The pixel and the vector surface
// cut and leave out shapes by the same rules, so they show the same figure.
namespace zuzever {

constexpr int kLargestPen = 64;
constexpr int kDotPeriod = 3;  // dotted lines: one pen width on, two off
// Texts are far narrower than this; a text starting further out is unseen.
constexpr double kTextReach = 1e6;
// An outline of centre or radii beyond this many pixels is not drawn: no
// pixel of it could be placed right.
constexpr double kLargestEllipse = 1e12;

struct Box {
  double xmin, ymin, xmax, ymax;
};

// Cohen-Sutherland: cuts the segment to the box; false when none of it is
// inside. A cut end lies exactly on the edge it was cut at, so a line far
// longer than the canvas keeps its place across it.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const Box& box);
// Where lines are cut on a canvas of width x height pixels: a thin line at
// the pixels themselves, so that one on the far edge is not drawn; a wider
// one where its pen still reaches.
Box LineBox(int width, int height, int pen);

}  // namespace zuzever
