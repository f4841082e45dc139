#pragma once
// The list of computed numbers in a corner of the canvas, the lower left
// unless the settings choose another: one row per number made by a step,
// each written over the text it replaces.
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct DrawContext;

constexpr double kRowSpacing = 1.2;   // row height in font sizes
constexpr double kListLift = 41;      // pixels between the last row and the bottom

struct NumberListRow {
  Int16 index = 0;
  double x = 0;  // top-left corner of the row, world units
  double y = 0;
  // Where the erased text was drawn: in a right corner the list's width
  // follows its values.
  double erased_x = 0;
  std::string erased;  // the row as last drawn: the value in the snapshot
  std::string text;    // the row as drawn now
};

// A value to `digits` decimals, as the list writes it.
std::string NumberValueText(double value, Int16 digits);
// "i:name = value": a number as the list and the number dialog write it.
std::string NumberRowText(Int16 i, std::string_view name, double value, Int16 digits);
std::vector<NumberListRow> NumberListRows(const DrawContext& dc);
// Erases each row's old text in the background colour, then writes the new
// one in the canvas's current text colour.
void DrawNumberList(const DrawContext& dc);

}  // namespace zuzever
