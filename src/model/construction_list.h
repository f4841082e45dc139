#pragma once
// Opening, filling, completing, discarding and undoing construction steps.
#include <array>
#include <string>
#include <string_view>

#include "model/figure_store.h"

namespace zuzever {

// Messages of a command refused because the figure is full, from the
// store's capacity.
std::string StepLimitMessage(const FigureStore& store);
std::string ObjectLimitMessage(const FigureStore& store, Int16 kind);

enum class WantedSlot { kComplete, kPick, kExpand };
struct NextSlot {
  WantedSlot what = WantedSlot::kComplete;
  int slot = 0;  // the waiting or expansion slot, 1..5
};

// What the slots of the pending step ask for beyond their kinds; the
// requirement table gives them when a step is opened.
struct SlotTypes {
  // The line type (0 line, 1 segment, 2 ray) each input slot accepts; -1 any.
  std::array<Int16, kSlotCount + 1> SlotLineType{-1, -1, -1, -1, -1, -1};
  // The Marker (point) or LineType (line) each output gets; -1 none.
  std::array<Int16, kSlotCount + 1> SlotOutType{-1, -1, -1, -1, -1, -1};
};

// False (and nothing changed) when the list already holds 2 x capacity steps.
bool AppendStep(FigureStore& store, std::string_view code);
NextSlot NextWantedSlot(const FigureStore& store);
void SetNextInput(FigureStore& store, Int16 index);
// Claims the outputs of the pending step. When a kind has no room left the
// step is left as it was and the kind is returned; otherwise -1.
Int16 CompleteStep(FigureStore& store, const SlotTypes& types = {});
void DiscardStep(FigureStore& store);
// Removes the last completed step; the caller redraws. Nothing happens when
// the list is empty.
void DropLastStep(FigureStore& store);
// Claims the next index of a kind, or 0 when the kind is full.
Int16 ClaimObject(FigureStore& store, Int16 kind);

}  // namespace zuzever
