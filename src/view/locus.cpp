#include "view/locus.h"

#include "shell/app.h"

namespace zuzever {

LocusStore::LocusStore() { LocusReset(*this); }

void LocusReset(LocusStore& store) {
  store.Points.assign(201, GeoPoint{});
  store.Lines.assign(201, GeoLine{});
  store.Circles.assign(201, GeoCircle{});
  store.Counts.fill(0);
}

void LocusStep(App&, ObjRef) {}

void LocusRedraw(App&) {}

}  // namespace zuzever
