#pragma once
// Locus traces: earlier positions of moving objects, recorded while the
// locus switch is on and drawn again by every full redraw.
#include <array>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct App;

struct LocusStore {
  LocusStore();
  Int16 LocusSW = kFalse;
  std::vector<GeoPoint> Points;
  std::vector<GeoLine> Lines;
  std::vector<GeoCircle> Circles;
  std::array<Int16, 11> Counts{};
};

void LocusReset(LocusStore& store);
void LocusStep(App& app, ObjRef ref);
void LocusRedraw(App& app);

}  // namespace zuzever
