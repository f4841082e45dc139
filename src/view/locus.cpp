#include "view/locus.h"

#include <algorithm>

#include "geometry/pipeline.h"
#include "shell/app.h"
#include "view/figure_drawing.h"

namespace zuzever {

namespace {

constexpr Int16 kFixedChk = 2;

// Stores a copy of the record in its locus colour as the next of its kind.
template <typename Record>
void Store(std::vector<Record>& slots, Int16& count, const Record& record) {
  if (count >= kLocusMaxRecords) return;
  ++count;
  const auto slot = static_cast<std::size_t>(count);
  if (slot >= slots.size()) slots.resize(slots.size() + kLocusGrowth);
  slots[slot] = record;
  slots[slot].Color = record.LocusColor;
}

// Records 1..count that the array holds.
template <typename Record, typename Paint>
void DrawStored(const std::vector<Record>& slots, Int16 count, Paint paint) {
  const auto last = std::min(static_cast<std::size_t>(std::max<Int16>(count, 0)),
                             slots.empty() ? 0 : slots.size() - 1);
  for (std::size_t i = 1; i <= last; ++i) paint(slots[i]);
}

}  // namespace

LocusStore::LocusStore() { LocusReset(*this); }

void LocusReset(LocusStore& store) {
  store.Points.assign(kLocusInitialSlots, GeoPoint{});
  store.Lines.assign(kLocusInitialSlots, GeoLine{});
  store.Circles.assign(kLocusInitialSlots, GeoCircle{});
  store.Counts.fill(0);
}

void LocusStep(App& app, ObjRef ref) {
  const ObjectTables& objects = app.store.Objects;
  if (objects.Chk(ref) == kFixedChk) return;
  LocusStore& locus = app.locus;
  DrawObject(app, ref, locus.LocusSW != 0 ? kLocusColorCode : kEraseCode);
  if (locus.LocusSW == 0) return;
  std::array<Int16, 11>& counts = locus.Counts;
  switch (ref.kind) {
    case kPointKind: {
      const GeoPoint& p = objects.Point(ref.index);
      if (p.LocusColor != 0) Store(locus.Points, counts[kPointKind], p);
      break;
    }
    case kLineKind: {
      const GeoLine& l = objects.Line(ref.index);
      if (l.LocusColor != 0) Store(locus.Lines, counts[kLineKind], l);
      break;
    }
    case kCircleKind: {
      const GeoCircle& c = objects.Circle(ref.index);
      if (c.LocusColor != 0) Store(locus.Circles, counts[kCircleKind], c);
      break;
    }
    default: break;
  }
}

void LocusRedraw(App& app) {
  const LocusStore& locus = app.locus;
  DrawStored(locus.Points, locus.Counts[kPointKind], [&](const GeoPoint& p) { DrawPointMark(app, p); });
  DrawStored(locus.Lines, locus.Counts[kLineKind], [&](const GeoLine& l) { DrawLineObj(app, l); });
  DrawStored(locus.Circles, locus.Counts[kCircleKind],
             [&](const GeoCircle& c) { DrawCircleObj(app, c); });
}

void SetLocusSwitch(App& app, Int16 on) {
  app.locus.LocusSW = on != 0 ? kTrue : kFalse;
  RefreshStatus(app);
}

void ToggleLocusSwitch(App& app) {
  app.locus.LocusSW = static_cast<Int16>(~app.locus.LocusSW);
  RefreshStatus(app);
}

void ClearLocus(App& app) {
  LocusReset(app.locus);
  RedrawAll(app);
}

}  // namespace zuzever
