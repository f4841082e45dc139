#include "geometry/measured_names.h"

#include "model/figure_store.h"

namespace zuzever {

void NameMeasuredObjects(FigureStore&) {}

}  // namespace zuzever
