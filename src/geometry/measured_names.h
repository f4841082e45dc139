#pragma once
// Label texts of measured numbers, lines through two points and formulas.
namespace zuzever {

struct FigureStore;

void NameMeasuredObjects(FigureStore& store);

}  // namespace zuzever
