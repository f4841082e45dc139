#pragma once
// Numbers defined by a formula over other numbers ("CALC" steps).
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct FigureStore;

void CalcFormula(FigureStore& store, Int16 step);

}  // namespace zuzever
