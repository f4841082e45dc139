/*
 * Turns a step and one of its output slots into a translated description of the object made there.
 * DescriptionTemplate takes the marked template from the registry entry of the step's code, except
 * for a bound point on a circle. ObjectDescription fills %1 to %5 with the names of input slots 1
 * to 5 and %6 with the output's kind word, then translates. An input that names no stored object
 * gives empty text, and an unnamed number shows its value.
 */
#include "geometry/object_descriptions.h"

#include <algorithm>
#include <array>

#include "geometry/construction_registry.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "model/text_functions.h"

namespace zuzever {
namespace {

// "円上" puts the bound point on a circle.
constexpr std::string_view kOnCircle = TEXT_NOOP("ObjectDescription", "円%1上の点");

// Indexed by kind 0..3.
constexpr std::array<std::string_view, kCircleKind + 1> kKindWords = {
    TEXT_NOOP("Kind", "数値"), TEXT_NOOP("Kind", "点"), TEXT_NOOP("Kind", "直線"),
    TEXT_NOOP("Kind", "円")};
constexpr std::string_view kSegmentWord = TEXT_NOOP("Kind", "線分");
constexpr std::string_view kRayWord = TEXT_NOOP("Kind", "半直線");

// True only for a kind from number to circle and an index from 1 to the stored count of that kind;
// an empty slot (0, 0) fails both tests.
bool NamesObject(const FigureStore& store, ObjRef ref) {
  return ref.kind >= kNumberKind && ref.kind <= kCircleKind && ref.index >= 1 &&
         ref.index <= ObjectCount(store, ref.kind);
}

// How a description names an input: a number without a name by its value.
std::string InputName(const FigureStore& store, ObjRef ref) {
  if (!NamesObject(store, ref)) return "";
  const std::string name = Trim(ObjName(store, ref));
  if (ref.kind == kNumberKind && name.empty()) return Trim(NumberText(store.objects.Number(ref.index).Value));
  return name;
}

}  // namespace

std::string_view DescriptionTemplate(std::string_view code, int slot, Int16 first_input_kind) {
  if (slot < 1 || slot > kSlotCount) return {};
  // The bound-point code has a single registry entry, so the circle variant is chosen here from
  // the kind of input 1.
  if (code == kBoundPointCode && first_input_kind == kCircleKind) return kOnCircle;
  const Construction* construction = FindConstruction(code);
  if (construction == nullptr) return {};
  return construction->made[static_cast<std::size_t>(slot - 1)];
}

std::string ObjectDescription(const FigureStore& store, const ConstStep& step, int slot) {
  const std::string_view marked = DescriptionTemplate(StepCode(step), slot, step.Inputs[1].kind);
  if (marked.empty()) return "";
  std::array<std::string, kSlotCount> names;
  // names[i - 1] holds input slot i, so names[0] to names[4] fill %1 to %5.
  for (int i = 1; i <= kSlotCount; ++i) names[static_cast<std::size_t>(i - 1)] = InputName(store, step.Inputs[i]);
  const std::string kind = KindWordOf(store, step.Outputs[slot]);
  return WithArgs(TranslateMarked("ObjectDescription", marked),
                  {names[0], names[1], names[2], names[3], names[4], kind});
}

std::string GivenNumberDescription() { return Translate("ObjectDescription", "与えられた数"); }

std::string KindWord(Int16 kind) {
  // Keeps the index inside kKindWords; any other kind gives empty text.
  if (kind < kNumberKind || kind > kCircleKind) return "";
  return TranslateMarked("Kind", kKindWords[static_cast<std::size_t>(kind)]);
}

std::string KindWordOf(const FigureStore& store, ObjRef ref) {
  if (ref.kind == kLineKind) {
    const Int16 type = store.objects.Line(ref.index).LineType;
    if (type == kSegment) return TranslateMarked("Kind", kSegmentWord);
    if (type == kRay) return TranslateMarked("Kind", kRayWord);
  }
  return KindWord(ref.kind);
}

}  // namespace zuzever
