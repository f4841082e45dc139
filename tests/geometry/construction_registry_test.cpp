#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "geometry/construction_registry.h"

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

TEST(ConstructionRegistry, FindsCodesExactly) {
  ASSERT_NE(FindConstruction("NA3M"), nullptr);
  EXPECT_EQ(FindConstruction("NA3M")->evaluate, FindConstruction("NA3P")->evaluate);
  for (std::string_view code : {"LPG+", "P", "P1 ", " P1", "p1", ""}) {
    EXPECT_EQ(FindConstruction(code), nullptr) << code;
  }
}

}  // namespace
}  // namespace zuzever
