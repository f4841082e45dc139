#pragma once
// Locus traces: earlier positions of moving objects, recorded while the
// locus switch is on and drawn again by every full redraw.
//
// The full redraw paints them from canvas layers, one per kind so that the
// order "points, lines, circles" holds, and draws into the layers only the
// records recorded since, while the view stays the same. Records are only
// ever appended (LocusStep) or all dropped (LocusReset).
#include <array>
#include <cstddef>
#include <vector>

#include "model/figure_store.h"
#include "view/world_canvas.h"

namespace zuzever {

struct DrawContext;

constexpr int kLocusInitialSlots = 201;  // slots 0..200
constexpr int kLocusGrowth = 50;
// Counts are 16-bit: a kind that holds this many records records no more,
// and what it holds is still drawn.
constexpr Int16 kLocusMaxRecords = 32767;

// Everything of the view that decides which pixels a stored record sets.
struct LocusView {
  double dp, MaxOfX, MaxOfY, CentreX, CentreY;
  WorldCanvas::ShapeSetting shapes;
  friend bool operator==(const LocusView&, const LocusView&) = default;
};

// What the canvas layers hold: layer k the first drawn[k] records of kind
// k + 1, drawn for `view`. The layers belong to the canvas, which a copy of
// the store cannot know: a copy starts stale.
struct LocusLayers {
  LocusLayers() = default;
  LocusLayers(const LocusLayers&) {}
  LocusLayers& operator=(const LocusLayers&) {
    stale = true;
    return *this;
  }
  bool stale = true;
  LocusView view{};
  std::array<std::size_t, kLayerCount> drawn{};
};

struct LocusStore {
  LocusStore();
  Int16 LocusSW = kFalse;
  std::vector<GeoPoint> points;
  std::vector<GeoLine> lines;
  std::vector<GeoCircle> circles;
  std::array<Int16, kKindSlots> counts{};
  LocusLayers layers;
};

void LocusReset(LocusStore& store);
// Traces (switch on) or erases (off) the object at its current position,
// and records it when tracing and it has a locus colour.
void LocusStep(const DrawContext& dc, LocusStore& locus, ObjRef ref);
// The record LocusStep stores, without drawing: for a step a full redraw
// ends.
void RecordTrace(const FigureStore& store, LocusStore& locus, ObjRef ref);
void LocusRedraw(const DrawContext& dc, LocusStore& locus);

}  // namespace zuzever
