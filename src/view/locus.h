#pragma once
// Locus traces: earlier positions of moving objects, recorded while the
// locus switch is on and drawn again by every full redraw.
#include <array>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct App;

constexpr int kLocusInitialSlots = 201;  // slots 0..200
constexpr int kLocusGrowth = 50;
// Counts are 16-bit: a kind that holds this many records records no more,
// and what it holds is still drawn.
constexpr Int16 kLocusMaxRecords = 32767;

struct LocusStore {
  LocusStore();
  Int16 LocusSW = kFalse;
  std::vector<GeoPoint> Points;
  std::vector<GeoLine> Lines;
  std::vector<GeoCircle> Circles;
  std::array<Int16, 11> Counts{};
};

void LocusReset(LocusStore& store);
// Traces (switch on) or erases (off) the object at its current position,
// and records it when tracing and it has a locus colour.
void LocusStep(App& app, ObjRef ref);
void LocusRedraw(App& app);

// Menu "軌跡": "On", "Off" and "消去"; a click on status panel 3 turns the
// switch over.
void SetLocusSwitch(App& app, Int16 on);
void ToggleLocusSwitch(App& app);
void ClearLocus(App& app);

}  // namespace zuzever
