/*
 * Holds the state for this behaviour only in the step's SwapFlag, which persists from one
 * evaluation to the next.
 */
#include "geometry/intersection_order.h"

#include <utility>

#include "geometry/kernels.h"
#include "geometry/evaluation.h"

namespace zuzever {

void KeepIntersectionOrder(Evaluation& ev, GeoPoint& first, GeoPoint& second) {
  FigureStore& store = ev.store;
  ConstStep& step = store.Step(ev.state.CurrentStep);
  GeoPoint previous_first = store.FigureSnapshot.Point(ev.state.CurrentOutputs[1]);
  GeoPoint previous_second = store.FigureSnapshot.Point(ev.state.CurrentOutputs[2]);
  // In the order the kernel gave them last time.
  if (step.SwapFlag != 0) std::swap(previous_first, previous_second);

  const bool first_stayed = SamePosition(first, previous_first);
  const bool first_took_second = SamePosition(first, previous_second);
  const bool second_took_first = SamePosition(second, previous_first);
  const bool second_stayed = SamePosition(second, previous_second);
  // Example: with the flag at 0, the kernel gave A, B last time and now gives B, A; neither point
  // stayed and the first took the second's place, so the flag becomes -1 and the coordinates are
  // swapped back to A, B. If either point stayed, no flip is assumed.
  if (!first_stayed && !second_stayed && (first_took_second || second_took_first)) {
    step.SwapFlag = static_cast<Int16>(~step.SwapFlag);
  }
  if (step.SwapFlag != 0) SwapPointCoords(first, second);
}

}  // namespace zuzever
