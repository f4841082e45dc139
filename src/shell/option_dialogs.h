#pragma once
// "線の幅", "字の大きさ" and "測定値の桁数": an input box with the current
// value; the answer is clamped to the bounds and its integer part taken.
// A cancelled box or an answer that is not a number keeps the value.
#include "view/draw_context.h"

namespace zuzever {

struct App;

void AskPenWidth(App& app);
void AskFontSize(App& app);
void AskDigits(App& app);

// What the desktop keeps of the options between runs.
struct OptionValues {
  bool labels_shown;
  bool axes;
  bool large_points;
  bool direct;
  int pen_width;
  double font_size;
  int digits;
  NumberCorner number_corner;
  bool figure_area_only;
};

OptionValues CurrentOptions(const App& app);
// Each number is brought within its dialog's bounds, so a hand-edited
// value cannot reach the canvas; the check marks follow.
void TakeOptions(App& app, const OptionValues& values);

}  // namespace zuzever
