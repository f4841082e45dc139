#pragma once
// Reading the figure that a construction file holds.
#include <string_view>

#include "files/file_result.h"
#include "model/figure_store.h"

namespace zuzever {

constexpr Int16 kCurrentLayout = 1;  // with the Independent line of numbers
constexpr Int16 kOldLayout = 0;

// Reads the text of a construction file (UTF-8) in the given layout into
// `store`, which must be freshly reset. Every field is checked before it is
// stored; on failure the result names the line and the store is left partly
// filled, for the caller to reset.
FileResult ReadConstructionText(std::string_view text, Int16 layout, FigureStore& store);

}  // namespace zuzever
