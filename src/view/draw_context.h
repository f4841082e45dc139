#pragma once
// What the painters draw with and from: the canvas, the view, the figure
// (live tables and snapshot), the display settings, whether labels are
// hidden now, and the notices for a colour that is out of range.
#include "model/figure_store.h"
#include "platform/notices.h"
#include "view/view_state.h"
#include "view/world_canvas.h"

namespace zuzever {

// Where the number list stands on the canvas; the lower left is the
// program's own place for it.
enum class NumberCorner { kLowerLeft, kUpperLeft, kUpperRight, kLowerRight };

struct DisplaySettings {
  Int16 NumOfDigits = 0;
  Int16 NotChrDisp = kFalse;
  // Free and bound points as discs, to be seen from afar.
  bool large_points = false;
  NumberCorner number_corner = NumberCorner::kLowerLeft;
};

struct DrawContext {
  WorldCanvas& canvas;
  const ViewState& view;
  const FigureStore& store;
  const DisplaySettings& settings;
  // The label switch is off and the current mode is one that hides labels.
  bool labels_hidden;
  Notices& notices;
};

}  // namespace zuzever
