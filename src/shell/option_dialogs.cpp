/*
 * Asks for the pen width, font size and number of digits through the platform's input box, and
 * moves option values between App and OptionValues. Each OptionDialog pairs a prompt and a title
 * with bounds. Ask offers the current value, reads the answer as a number, clamps it with Bounded
 * and drops the fraction. Every Ask command redraws afterwards, whether or not the value changed.
 */
#include "shell/option_dialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "model/text_functions.h"

namespace zuzever {

namespace {

struct OptionDialog {
  const char* prompt;
  const char* title;
  double low;
  double high;
};

constexpr OptionDialog kPenWidth{TEXT_NOOP("InputBox", "1から10までの数値を入力してください"),
                                 TEXT_NOOP("InputBox", "線の太さの設定"), 1, 10};
constexpr OptionDialog kFontSize{TEXT_NOOP("InputBox", "フォントの大きさを入力してください"),
                                 TEXT_NOOP("InputBox", "フォントサイズの設定"), 6, 100};
constexpr OptionDialog kDigits{
    TEXT_NOOP("InputBox", "測定値の小数点以下の表示桁数を入力してください"),
    TEXT_NOOP("InputBox", "表示桁数の設定"), 0, 20};

// NaN cannot be ordered, so clamping would let it through; it becomes the low bound instead. For
// pen width, 15 gives 10 and 0.5 gives 1.
double Bounded(const OptionDialog& dialog, double value) {
  return std::isnan(value) ? dialog.low : std::clamp(value, dialog.low, dialog.high);
}

// The new value, or nothing when the box was cancelled or the answer is not
// a number.
std::optional<int> Ask(App& app, const OptionDialog& dialog, double current) {
  const auto answer = app.platform.InputBox(TranslateMarked("InputBox", dialog.prompt),
                                            TranslateMarked("InputBox", dialog.title),
                                            TrimLeft(NumberText(current)));
  if (!answer) return std::nullopt;
  // An answer that WholeNumberValue cannot read gives nothing, so the current setting stays.
  const auto value = WholeNumberValue(HalfWidthNumberText(*answer));
  if (!value) return std::nullopt;
  // Clamping comes before truncation: for pen width 10.7 clamps to 10, and for digits 3.9 gives 3.
  return static_cast<int>(std::trunc(Bounded(dialog, *value)));
}

}  // namespace

void AskPenWidth(App& app) {
  if (const auto width = Ask(app, kPenWidth, app.canvas.LineWidth())) app.canvas.SetLineWidth(*width);
  RedrawAll(app);
}

void AskFontSize(App& app) {
  if (const auto size = Ask(app, kFontSize, app.canvas.FontSize())) app.canvas.SetFontSize(*size);
  RedrawAll(app);
}

void AskDigits(App& app) {
  if (const auto digits = Ask(app, kDigits, app.settings.NumOfDigits)) {
    // The clamped range of 0 to 20 fits Int16.
    app.settings.NumOfDigits = static_cast<Int16>(*digits);
  }
  RedrawAll(app);
}

OptionValues CurrentOptions(const App& app) {
  // NotChrDisp holds the opposite sense: labels are shown when it equals kFalse.
  return {app.settings.NotChrDisp == kFalse, app.view.AxisSW != kFalse, app.settings.large_points,
          app.direct,                       app.canvas.LineWidth(),   app.canvas.FontSize(),
          app.settings.NumOfDigits,         app.settings.number_corner,
          app.figure_area_only};
}

void TakeOptions(App& app, const OptionValues& values) {
  app.settings.NotChrDisp = values.labels_shown ? kFalse : kTrue;
  app.view.AxisSW = values.axes ? kTrue : kFalse;
  app.settings.large_points = values.large_points;
  app.direct = values.direct;
  app.canvas.SetLineWidth(static_cast<int>(Bounded(kPenWidth, values.pen_width)));
  // Font size keeps its fraction, while the pen width and digit count are cast to integers after
  // clamping.
  app.canvas.SetFontSize(Bounded(kFontSize, values.font_size));
  app.settings.NumOfDigits = static_cast<Int16>(Bounded(kDigits, values.digits));
  app.settings.number_corner = values.number_corner;
  app.figure_area_only = values.figure_area_only;
  // Only RefreshStatus follows here; no RedrawAll is called for the new width or size.
  RefreshStatus(app);
}

}  // namespace zuzever
