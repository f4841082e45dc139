#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "geometry/construction_registry.h"
#include "geometry/slot_names.h"

namespace zuzever {
namespace {

bool Takes(const Construction& c, Int16 kind) {
  return std::ranges::any_of(c.requirement.inputs, [kind](const InputSlot& in) { return in.kind == kind; });
}

// Outputs the step claims when its last input is in; what it claims then
// only its evaluator can fill.
bool ClaimsOnCompletion(const Construction& c) {
  return std::ranges::any_of(c.requirement.outputs,
                             [](const OutputSlot& out) { return out.kind != 0 && !out.claimed_in_advance; });
}

// The rules that hold an entry together, checked on every entry, so that a
// new code that breaks one fails here and not half-way through a command.
TEST(ConstructionRegistry, EveryEntryHoldsTogether) {
  std::set<std::string_view> codes;
  for (const Construction& c : Constructions()) {
    SCOPED_TRACE(c.code);
    EXPECT_TRUE(codes.insert(c.code).second) << "listed twice";
    EXPECT_LE(c.code.size(), static_cast<std::size_t>(kCodeWidth));
    const Requirement& r = c.requirement;
    if (r.issued_by_command) {
      EXPECT_EQ(c.evaluate != nullptr || c.binds_point, ClaimsOnCompletion(c))
          << "claims outputs nothing computes, or the reverse";
      EXPECT_EQ(c.expansion != nullptr, Takes(c, kExpansionKind));
    } else {
      EXPECT_EQ(c.expansion, nullptr);
    }
    EXPECT_TRUE(c.expansion == nullptr || !ClaimsOnCompletion(c));
    EXPECT_TRUE(!c.dialog.new_number || Takes(c, kDialogNumberKind));
    EXPECT_TRUE(!c.binds_point || (r.issued_by_command && c.evaluate == nullptr && Takes(c, kLineKind)));
    // The evaluators of one kind of result run codes of their first letter.
    if (c.evaluate != nullptr && c.code != kFormulaCode) {
      EXPECT_NE(std::string_view("NPLC").find(c.code.front()), std::string_view::npos);
    }
  }
}

// Every input a command waits for can be named on the status bar; the
// expansion marker and the empty slots are not asked for.
TEST(ConstructionRegistry, EveryAskedSlotHasAName) {
  for (const Construction& c : Constructions()) {
    if (!c.requirement.issued_by_command) continue;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      SCOPED_TRACE(std::string(c.code) + " slot " + std::to_string(slot));
      const Int16 kind = c.requirement.inputs[static_cast<std::size_t>(slot - 1)].kind;
      const bool asked = kind != 0 && kind != kExpansionKind;
      EXPECT_EQ(!SlotName(c.code, slot, kind).empty(), asked);
    }
  }
  EXPECT_EQ(SlotName(kBoundPointCode, 1, kCircleKind), "点を置く円");
  EXPECT_EQ(SlotName(kBoundPointCode, 1, kLineKind), "点を置く直線");
  EXPECT_EQ(SlotName(kRotationCode, 3, kDialogNumberKind), "回転角");
  for (int slot : {0, kSlotCount + 1}) EXPECT_TRUE(SlotName("P1", slot, kPointKind).empty());
  EXPECT_TRUE(SlotName("CALC", 1, kPointKind).empty());
}

TEST(ConstructionRegistry, FindsCodesExactly) {
  ASSERT_NE(FindConstruction("NA3M"), nullptr);
  EXPECT_EQ(FindConstruction("NA3M")->evaluate, FindConstruction("NA3P")->evaluate);
  for (std::string_view code : {"LPG+", "P", "P1 ", " P1", "p1", ""}) {
    EXPECT_EQ(FindConstruction(code), nullptr) << code;
  }
}

}  // namespace
}  // namespace zuzever
