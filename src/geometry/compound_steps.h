#pragma once
// The ordinary steps a compound command writes once its inputs are in.
// Each says first what it would add, so that a command that would pass the
// capacity is refused before anything is written.
#include <array>
#include <string_view>

#include "model/figure_store.h"

namespace zuzever {

// What a command is about to add. The counts stay real numbers until they
// are known to fit: a count typed as 1e11 (or infinite, or not a number)
// must be refused, not cast.
struct Growth {
  double steps = 0;
  std::array<double, kCircleKind + 1> objects{};
};

// The steps of one compound code; `compound` is its step, filled up to its
// marker slot and last in the list.
struct CompoundSteps {
  Growth (*growth)(const FigureStore& store, const ConstStep& compound) = nullptr;
  // Writes the steps after `compound`, the closing step left to the caller;
  // false, with nothing written, when the steps would have no vertex list.
  bool (*write)(FigureStore& store, const ConstStep& compound) = nullptr;
  // The polygon's sides are written one at a time as its vertices are picked.
  bool by_vertices = false;
};

Growth DivisionGrowth(const FigureStore& store, const ConstStep& compound);
bool WriteDivision(FigureStore& store, const ConstStep& compound);
Growth AngleDivisionGrowth(const FigureStore& store, const ConstStep& compound);
bool WriteAngleDivision(FigureStore& store, const ConstStep& compound);
Growth RegularPolygonGrowth(const FigureStore& store, const ConstStep& compound);
bool WriteRegularPolygon(FigureStore& store, const ConstStep& compound);

inline constexpr CompoundSteps kDivisionSteps{DivisionGrowth, WriteDivision};
inline constexpr CompoundSteps kAngleDivisionSteps{AngleDivisionGrowth, WriteAngleDivision};
inline constexpr CompoundSteps kRegularPolygonSteps{RegularPolygonGrowth, WriteRegularPolygon};
inline constexpr CompoundSteps kPolygonSteps{nullptr, nullptr, true};

// The vertices a polygon asks for: the number in slot 1 rounded to the
// nearest integer, halves to even.
double PolygonSize(const FigureStore& store, const ConstStep& compound);
// Opens a step with its slots empty, as AppendStep does.
ConstStep& OpenStep(FigureStore& store, std::string_view code);
// Makes `step` a segment from point `from` to point `to` with a new line.
void WriteSegmentStep(FigureStore& store, ConstStep& step, Int16 from, Int16 to);

}  // namespace zuzever
