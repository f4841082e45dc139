#pragma once
// Where the figure lies in the world: every drawn point, line, circle,
// label, number list row and locus trace. "全体を表示" fits the view to it
// and a cropped picture keeps only it.
namespace zuzever {

struct DrawContext;
struct LocusStore;

struct Extent {
  bool empty = true;
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
};

// Whole lines and rays count by their defining points, as they have no end.
Extent FigureExtent(const DrawContext& dc, const LocusStore& locus);

}  // namespace zuzever
