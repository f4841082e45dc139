#pragma once
// What each object of a figure is, told from the step that made it and the
// names of that step's inputs ("三角形ABCの外心"): the object list reads a
// figure aloud with it.
#include <string>
#include <string_view>

#include "model/figure_store.h"

namespace zuzever {

// The description of output slot `slot` (from 1) of a step of `code`, as
// marked Japanese text in the context "ObjectDescription": %1 to %5 stand
// for the names of the input slots, %6 for the word of the object's own
// kind. `first_input_kind` tells a point on a line from one on a circle.
// Empty when the code makes nothing in that slot.
std::string_view DescriptionTemplate(std::string_view code, int slot, Int16 first_input_kind);

// The description of the object in output slot `slot` of `step`, in the
// interface language; empty when its code has none.
std::string ObjectDescription(const FigureStore& store, const ConstStep& step, int slot);
// A number that no step makes: typed in, or written by a compound command.
std::string GivenNumberDescription();
// The word for a kind (数値, 点, 直線, 円), in the interface language.
std::string KindWord(Int16 kind);
// The same for one object, a line named by its type (線分, 半直線).
std::string KindWordOf(const FigureStore& store, ObjRef ref);

}  // namespace zuzever
