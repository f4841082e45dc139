#include "geometry/slot_names.h"

#include "geometry/construction_registry.h"
#include "model/interface_text.h"

namespace zuzever {
namespace {

// "円上" asks for a circle where the bound point's entry asks for a line.
constexpr std::string_view kBoundOnCircle = TEXT_NOOP("Slot", "点を置く円");

}  // namespace

std::string_view SlotName(std::string_view code, int slot, Int16 kind) {
  if (slot < 1 || slot > kSlotCount) return {};
  if (code == kBoundPointCode && slot == 1 && kind == kCircleKind) return kBoundOnCircle;
  const Construction* construction = FindConstruction(code);
  if (construction == nullptr) return {};
  return construction->input_names[static_cast<std::size_t>(slot - 1)];
}

std::string SlotNameText(std::string_view code, int slot, Int16 kind) {
  const std::string_view name = SlotName(code, slot, kind);
  return name.empty() ? std::string() : TranslateMarked("Slot", name);
}

}  // namespace zuzever
