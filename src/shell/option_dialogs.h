#pragma once
// "線の幅", "字の大きさ" and "測定値の桁数": an input box with the current
// value; the answer is clamped to the bounds and its integer part taken.
// A cancelled box or an answer that is not a number keeps the value.
namespace zuzever {

struct App;

void AskPenWidth(App& app);
void AskFontSize(App& app);
void AskDigits(App& app);

}  // namespace zuzever
