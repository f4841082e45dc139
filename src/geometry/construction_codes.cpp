/*
 * Turns a construction code into what the pending step at store.LMCT needs. SetStepRequirements
 * writes that step's input and output slot kinds from the registry entry and returns each slot's
 * line and output types. CheckSufficient then compares those input kinds and line types with what
 * the figure holds, and InsufficientMessage builds the text shown when that check fails. The step
 * at store.LMCT is the shared state, so SetStepRequirements must run on it before CheckSufficient
 * reads its Inputs.
 */
#include "geometry/construction_codes.h"

#include <array>

#include "geometry/construction_registry.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"

namespace zuzever {
namespace {

constexpr int kLineTypes = 3;  // whole line, segment, ray

// Types outside 0..2 are not counted in any per-type tally, such as the -1 a slot has when any
// line fits.
bool HasLineType(Int16 type) { return type >= 0 && type < kLineTypes; }

}  // namespace

SlotTypes SetStepRequirements(FigureStore& store, std::string_view code) {
  SlotTypes types;
  // Trim drops surrounding blanks before the exact lookup. A code with no entry, or one no command
  // issues, returns the default types and leaves the step untouched.
  const Construction* construction = FindConstruction(Trim(code));
  if (construction == nullptr || !construction->requirement.issued_by_command) return types;
  const Requirement& requirement = construction->requirement;
  ConstStep& step = store.Step(store.LMCT);
  // Step slots run from 1 to kSlotCount while the registry arrays start at 0, hence the i - 1.
  for (int i = 1; i <= kSlotCount; ++i) {
    const InputSlot& in = requirement.inputs[static_cast<std::size_t>(i - 1)];
    const OutputSlot& out = requirement.outputs[static_cast<std::size_t>(i - 1)];
    step.Inputs[i] = ObjRef{in.kind, 0};
    // An output claimed in advance gets store.NumOfObj of its kind as its index at once; every
    // other output index stays 0 here.
    step.Outputs[i] = ObjRef{out.kind, out.claimed_in_advance ? store.NumOfObj[out.kind] : Int16{0}};
    types.SlotLineType[i] = in.line_type;
    types.SlotOutType[i] = out.out_type;
  }
  return types;
}

std::string CodeDescription(std::string_view code) {
  const Construction* construction = FindConstruction(TrimRight(code));
  // The lookup uses TrimRight, but a code with no entry or an empty description comes back exactly
  // as passed, blanks included.
  if (construction == nullptr || construction->description.empty()) return std::string(code);
  return std::string(construction->description);
}

bool CheckSufficient(const FigureStore& store, const SlotTypes& types) {
  const ConstStep& step = store.Step(store.LMCT);
  std::array<int, kCircleKind + 1> wanted_kinds{};
  std::array<int, kLineTypes> wanted_types{};
  for (int i = 1; i <= kSlotCount; ++i) {
    const int kind = step.Inputs[i].kind % 100;
    // Only kinds from 0 to kCircleKind are tallied; any other slot kind adds nothing to
    // wanted_kinds.
    if (kind >= 0 && kind <= kCircleKind) ++wanted_kinds[static_cast<std::size_t>(kind)];
    const Int16 type = types.SlotLineType[i];
    if (HasLineType(type)) ++wanted_types[static_cast<std::size_t>(type)];
  }
  // Each kind needs at least as many objects as slots asking for it. For example, P1 asks for
  // three points, so a figure with two points fails here.
  for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
    if (store.NumOfObj[kind] < wanted_kinds[static_cast<std::size_t>(kind)]) return false;
  }
  std::array<int, kLineTypes> have_types{};
  // Line types are tallied over every line in the figure, so L4's segment slot needs at least one
  // line whose LineType is kSegment.
  for (Int16 i = 1; i <= store.NumOfObj[kLineKind]; ++i) {
    const Int16 type = store.objects.Line(i).LineType;
    if (HasLineType(type)) ++have_types[static_cast<std::size_t>(type)];
  }
  for (int type = 0; type < kLineTypes; ++type) {
    if (have_types[static_cast<std::size_t>(type)] < wanted_types[static_cast<std::size_t>(type)]) {
      return false;
    }
  }
  return true;
}

// The %1 of the message is the code's description, translated in the "Construction" context.
std::string InsufficientMessage(std::string_view code) {
  return WithArgs(
      Translate("Message", "「%1」の元にするものが足りません。まず,それを作ってください。"),
      {TranslateMarked("Construction", CodeDescription(code))});
}

}  // namespace zuzever
