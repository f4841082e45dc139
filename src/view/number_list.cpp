#include "view/number_list.h"

#include <algorithm>

#include "model/fixed_text.h"
#include "model/text_functions.h"
#include "view/draw_context.h"
#include "view/palette.h"
#include "view/text_box.h"

namespace zuzever {

namespace {

constexpr Int16 kGivenNumber = -1;     // typed by the user or made by a compound command
constexpr Int16 kUnlistedFromFile = 7;  // a value only files bring

bool Listed(const GeoNumber& n) {
  return n.Independent != kGivenNumber && n.Independent != kUnlistedFromFile;
}

// Moves the rows to the right edge as one block, so that their columns
// stay in line: the block is as wide as its longest row.
void AlignRight(const DrawContext& dc, std::vector<NumberListRow>& rows) {
  double width = 0;
  double erased_width = 0;
  for (const NumberListRow& row : rows) {
    width = std::max(width, TextWidth(dc, row.text));
    erased_width = std::max(erased_width, TextWidth(dc, row.erased));
  }
  const double right = dc.view.CentreX + dc.view.MaxOfX;
  for (NumberListRow& row : rows) {
    row.x = right - width;
    row.erased_x = right - erased_width;
  }
}

}  // namespace

std::string NumberValueText(double value, Int16 digits) { return DigitsText(NumberText(value), digits); }

std::string NumberRowText(Int16 i, std::string_view name, double value, Int16 digits) {
  return NumberText(i) + ":" + std::string(name) + " = " + NumberValueText(value, digits);
}

std::vector<NumberListRow> NumberListRows(const DrawContext& dc) {
  const FigureStore& store = dc.store;
  const Int16 count = ObjectCount(store, kNumberKind);
  int width = 0;
  std::vector<Int16> listed;
  for (Int16 i = 1; i <= count; ++i) {
    width = std::max(width, DisplayWidth(ObjName(store, ObjRef{kNumberKind, i})));
    if (Listed(store.objects.Number(i))) listed.push_back(i);
  }
  const ViewState& view = dc.view;
  const double h = view.dp * dc.canvas.FontSize() * kRowSpacing;
  const auto c = static_cast<double>(listed.size());
  const NumberCorner corner = dc.settings.number_corner;
  const bool top = corner == NumberCorner::kUpperLeft || corner == NumberCorner::kUpperRight;
  std::vector<NumberListRow> rows;
  for (std::size_t k = 1; k <= listed.size(); ++k) {
    const Int16 i = listed[k - 1];
    const std::string field = FixedColumns(TrimLeft(ObjName(store, ObjRef{kNumberKind, i})), width);
    NumberListRow row;
    row.index = i;
    row.x = view.CentreX - view.MaxOfX;
    row.erased_x = row.x;
    const auto above = static_cast<double>(k) - 1;  // rows above this one
    row.y = top ? view.CentreY + view.MaxOfY - above * h
                : (c - above) * h + kListLift * view.dp - view.MaxOfY + view.CentreY;
    const Int16 digits = dc.settings.NumOfDigits;
    row.erased = NumberRowText(i, field, store.FigureSnapshot.Number(i).Value, digits);
    row.text = NumberRowText(i, field, store.objects.Number(i).Value, digits);
    rows.push_back(std::move(row));
  }
  if (corner == NumberCorner::kUpperRight || corner == NumberCorner::kLowerRight) {
    AlignRight(dc, rows);
  }
  return rows;
}

void DrawNumberList(const DrawContext& dc) {
  WorldCanvas& canvas = dc.canvas;
  // A label erased last leaves the background colour: the list would vanish.
  const Rgb drawing = canvas.TextColor() == kPalette[kBackgroundEntry]
                          ? PaletteColor(dc.notices, kDefaultColor)
                          : canvas.TextColor();
  for (const NumberListRow& row : NumberListRows(dc)) {
    // The whole old row in the background colour: its number and name come
    // back in the new row at the same place.
    canvas.SetTextColor(kPalette[kBackgroundEntry]);
    canvas.Text(row.erased_x, row.y, row.erased);
    canvas.SetTextColor(drawing);
    canvas.Text(row.x, row.y, row.text);
  }
}

}  // namespace zuzever
