#pragma once
// "測定" > "数式": a number computed from a typed formula over the numbers
// of the figure, added as a "CALC" step.
#include "model/interface_text.h"

namespace zuzever {

struct App;

inline constexpr const char* kFormulaPrompt =
    TEXT_NOOP("InputBox", "数式を入力してください(例: x1+x2*x3)");
inline constexpr const char* kFormulaTitle = TEXT_NOOP("InputBox", "数式");

// A formula that is refused or cancelled adds nothing.
void AddFormulaNumber(App& app);

}  // namespace zuzever
