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

// How whole lines and rays count. By their defining points they have an
// end, which a fit of the view needs: as drawn they would always fill it.
// As drawn they count as far as they cross the view, which a picture of
// the view needs.
enum class LineReach { kDefiningPoints, kAsDrawn };

Extent FigureExtent(const DrawContext& dc, const LocusStore& locus, LineReach reach);

}  // namespace zuzever
