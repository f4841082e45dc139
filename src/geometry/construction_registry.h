#pragma once
// Everything the program knows about a construction code, in one entry per
// code: what a command asks for and claims, the description, the names of
// the inputs it waits for and the descriptions of the objects it makes, how
// the step is computed and labelled, how the number dialog opens for it
// and, for a compound command, which steps it writes. A new code is one
// entry here, one row of the menu table, the English of its texts and a line
// of the fuzzer's dictionary; the registry tests check all four.
#include <array>
#include <span>
#include <string_view>

#include "model/figure_store.h"

namespace zuzever {

struct Evaluation;
class StepSlots;
struct CompoundSteps;

// Codes the program writes or asks about by name, beside their entries.
inline constexpr std::string_view kFreePointCode = "PNEW";
inline constexpr std::string_view kBoundPointCode = "PBND";
inline constexpr std::string_view kDivisionCode = "PN";
inline constexpr std::string_view kRotationCode = "PT1";
inline constexpr std::string_view kJoinCode = "L1";
inline constexpr std::string_view kAngleDivisionCode = "LH2";
inline constexpr std::string_view kPolygonCode = "LPGN";
// The pending step while a polygon's next vertex is picked.
inline constexpr std::string_view kVertexStepCode = "LPG+";
// Begins with "C" but is a number, computed apart from the circles.
inline constexpr std::string_view kFormulaCode = "CALC";

struct InputSlot {
  Int16 kind = 0;
  Int16 line_type = -1;  // SlotLineType: -1 any
};

struct OutputSlot {
  Int16 kind = 0;
  Int16 out_type = -1;  // SlotOutType: Marker of a point, LineType of a line
  bool claimed_in_advance = false;
};

// The slots a command opens its step with. A code that no command issues
// comes only from a file or from the steps a compound command writes.
struct Requirement {
  bool issued_by_command = false;
  std::array<InputSlot, kSlotCount> inputs{};
  std::array<OutputSlot, kSlotCount> outputs{};
};

using StepEvaluator = void (*)(Evaluation&, StepSlots&);

// How the number dialog opens while a command of this code waits for a
// number: the list of the figure's numbers, or the part for a new number
// with `text` already typed.
struct DialogOpening {
  bool new_number = false;
  std::string_view text;
};

// The label pattern of a formula result: the formula with its operands named.
inline constexpr std::string_view kFormulaLabel = "%F";

// A text for each slot, from slot 1; empty where the slot has none.
using SlotTexts = std::array<std::string_view, kSlotCount>;

struct Construction {
  std::string_view code;
  Requirement requirement;
  std::string_view description = {};  // empty: the code describes itself
  // What each input slot asks for, in a few words (context "Slot"): the
  // status bar says it while the command waits, the number dialog names
  // its input by it.
  SlotTexts input_names = {};
  // What each output is (context "ObjectDescription"): "%1" .. "%5" stand
  // for the names of the inputs, "%6" for the output's kind. Empty for a
  // compound command, whose objects its steps make.
  SlotTexts made = {};
  StepEvaluator evaluate = nullptr;  // null: the step computes nothing
  // The name of the first output: "%1" .. "%3" stand for the names of input
  // slots 1 .. 3, kFormulaLabel for the formula. Empty: the output keeps its name.
  std::string_view label = {};
  DialogOpening dialog = {};
  // A compound command: the steps it writes once its inputs are in.
  const CompoundSteps* expansion = nullptr;
  // The output is a new point bound to the carrier in input slot 1, placed
  // by the command that completes the step.
  bool binds_point = false;
};

std::span<const Construction> Constructions();
// The entry of a code compared exactly; null when it has none.
const Construction* FindConstruction(std::string_view code);
// The entry of the step's code (trailing blanks removed), or null.
const Construction* StepConstruction(const ConstStep& step);
// Computes the step by its code's evaluator; `family` (a first letter, or
// 0 for any) keeps it to the codes of one kind of result.
void RunConstruction(Evaluation& ev, Int16 step, char family = 0);

}  // namespace zuzever
