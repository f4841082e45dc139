/*
 * Records copies of moving points, lines and circles as locus traces and repaints them from
 * retained canvas layers. LocusStep draws an object in the trace or erase colour and hands it to
 * RecordTrace, which appends a copy to that kind's vector through Store. Records sit at slots
 * 1..count, so each count is also the last index. LocusRedraw checks whether the layers still
 * match the current view and either rebuilds them or draws only the records appended since the
 * last redraw. It then paints the three layers in order. LocusReset drops every record and marks
 * the layers stale.
 */
#include "view/locus.h"

#include <algorithm>

#include "view/draw_context.h"
#include "view/figure_drawing.h"

namespace zuzever {

namespace {

// Stores a copy of the record in its locus colour as the next of its kind.
template <typename Record>
void Store(std::vector<Record>& slots, Int16& count, const Record& record) {
  // A full kind keeps its count at kLocusMaxRecords, so the 16-bit increment below cannot
  // overflow.
  if (count >= kLocusMaxRecords) return;
  ++count;
  // Slot 0 is never written and keeps its default record.
  const auto slot = static_cast<std::size_t>(count);
  // With the initial 201 slots, record 201 finds slot 201 missing and grows the vector to 251.
  if (slot >= slots.size()) slots.resize(slots.size() + kLocusGrowth);
  slots[slot] = record;
  // The copy is drawn in its locus colour rather than the colour the object had when it was
  // recorded.
  slots[slot].Color = record.LocusColor;
}

// How many of records 1..count the array holds.
template <typename Record>
std::size_t Held(const std::vector<Record>& slots, Int16 count) {
  // A negative count counts as 0, and the result is capped at the last index, size - 1, so drawing
  // never reads past the vector. Count 5 in 201 slots gives 5, and an empty vector holds none.
  return std::min(static_cast<std::size_t>(std::max<Int16>(count, 0)),
                  slots.empty() ? 0 : slots.size() - 1);
}

// Draws the records after the first `drawn` up to `last` into the layer.
template <typename Record, typename Paint>
void DrawIntoLayer(const DrawContext& dc, int layer, const std::vector<Record>& slots, std::size_t drawn,
                   std::size_t last, Paint paint) {
  dc.canvas.DrawIntoLayer(layer);
  // With drawn 3 and last 5, only records 4 and 5 are painted. When drawn is at least last,
  // nothing is painted.
  for (std::size_t i = drawn + 1; i <= last; ++i) paint(slots[i]);
}

LocusView CurrentView(const DrawContext& dc) {
  return {dc.view.dp, dc.view.MaxOfX, dc.view.MaxOfY, dc.view.CentreX, dc.view.CentreY,
          dc.canvas.CurrentShapeSetting()};
}

}  // namespace

LocusStore::LocusStore() { LocusReset(*this); }

void LocusReset(LocusStore& store) {
  store.points.assign(kLocusInitialSlots, GeoPoint{});
  store.lines.assign(kLocusInitialSlots, GeoLine{});
  store.circles.assign(kLocusInitialSlots, GeoCircle{});
  store.counts.fill(0);
  // The layers still show the dropped traces; marking them stale makes the next LocusRedraw clear
  // them.
  store.layers.stale = true;
}

void LocusStep(const DrawContext& dc, LocusStore& locus, ObjRef ref) {
  // Fixed objects are neither traced nor recorded.
  if (dc.store.objects.Chk(ref) == kFixed) return;
  DrawObject(dc, ref, locus.LocusSW != 0 ? kLocusColorCode : kEraseCode);
  RecordTrace(dc.store, locus, ref);
}

void RecordTrace(const FigureStore& store, LocusStore& locus, ObjRef ref) {
  const ObjectTables& objects = store.objects;
  // The switch is checked here as well because RecordTrace is also called on its own, without
  // LocusStep.
  if (objects.Chk(ref) == kFixed || locus.LocusSW == 0) return;
  std::array<Int16, kKindSlots>& counts = locus.counts;
  switch (ref.kind) {
    case kPointKind: {
      const GeoPoint& p = objects.Point(ref.index);
      // Only an object with a nonzero locus colour leaves a record.
      if (p.LocusColor != 0) Store(locus.points, counts[kPointKind], p);
      break;
    }
    case kLineKind: {
      const GeoLine& l = objects.Line(ref.index);
      if (l.LocusColor != 0) Store(locus.lines, counts[kLineKind], l);
      break;
    }
    case kCircleKind: {
      const GeoCircle& c = objects.Circle(ref.index);
      if (c.LocusColor != 0) Store(locus.circles, counts[kCircleKind], c);
      break;
    }
    default: break;
  }
}

void LocusRedraw(const DrawContext& dc, LocusStore& locus) {
  LocusLayers& layers = locus.layers;
  WorldCanvas& canvas = dc.canvas;
  const std::array<std::size_t, kLayerCount> held = {Held(locus.points, locus.counts[kPointKind]),
                                                     Held(locus.lines, locus.counts[kLineKind]),
                                                     Held(locus.circles, locus.counts[kCircleKind])};
  const LocusView view = CurrentView(dc);
  // A layer cannot drop records, so it is rebuilt from scratch when a kind now holds fewer records
  // than the layer shows. It is also rebuilt when the layers are stale or the view or shape
  // setting differs.
  bool rebuild = layers.stale || !(layers.view == view);
  for (int k = 0; k < kLayerCount; ++k) rebuild = rebuild || held[k] < layers.drawn[k];
  if (rebuild) {
    for (int k = 0; k < kLayerCount; ++k) canvas.ClearLayer(k);
    // With drawn reset to 0, the drawing calls below redraw every held record.
    layers.drawn.fill(0);
    layers.view = view;
  }
  // Stale until every record is in its layer: a redraw started meanwhile
  // (from a message box) rebuilds them.
  layers.stale = true;
  DrawIntoLayer(dc, 0, locus.points, layers.drawn[0], held[0],
                [&](const GeoPoint& p) { DrawPointMark(dc, p); });
  DrawIntoLayer(dc, 1, locus.lines, layers.drawn[1], held[1],
                [&](const GeoLine& l) { DrawLineObj(dc, l); });
  DrawIntoLayer(dc, 2, locus.circles, layers.drawn[2], held[2],
                [&](const GeoCircle& c) { DrawCircleObj(dc, c); });
  // Drawing switches back to the surface so that later drawing does not land in a layer.
  canvas.DrawIntoSurface();
  layers.drawn = held;
  layers.stale = false;
  // Layers are painted in order 0, 1, 2, so circles lie over lines and lines over points.
  for (int k = 0; k < kLayerCount; ++k) canvas.PaintLayer(k);
}

}  // namespace zuzever
