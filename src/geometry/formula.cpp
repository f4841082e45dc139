#include "geometry/formula.h"

#include "model/figure_store.h"

namespace zuzever {

void CalcFormula(FigureStore&, Int16) {}

}  // namespace zuzever
