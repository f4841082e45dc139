/*
 * Holds one constant table of construction codes; each row names the kinds of up to five inputs
 * and outputs, gives a description, and says whether the code has requirements.
 * SetStepRequirements looks up the code of the pending step at store.LMCT. It writes the row's
 * slot kinds into that step, and the row's line and marker types into the store's per-slot arrays.
 * CheckSufficient later reads those same slots back and compares the wanted counts with the
 * objects the figure holds. CodeDescription and InsufficientMessage turn a code into text, falling
 * back to the code itself when the table gives none.
 */
#include "model/construction_codes.h"

#include <algorithm>
#include <array>

#include "model/fixed_text.h"

namespace zuzever {
namespace {

// Kind of one input slot, where 0 leaves the slot unused, and the line type a line input must
// have.
struct InputSlot {
  Int16 kind = 0;
  Int16 line_type = -1;  // SlotLineType: -1 any
};

struct OutputSlot {
  Int16 kind = 0;
  Int16 out_type = -1;  // SlotOutType: Marker of a point, LineType of a line
  // When true, SetStepRequirements fills this output's index at once with the current count of its
  // kind instead of 0.
  bool claimed_in_advance = false;
};

// Brace lists shorter than five leave the remaining slots default, so {P, P} means two point
// inputs and three unused slots.
struct CodeRow {
  std::string_view code;
  std::array<InputSlot, kSlotCount> inputs;
  std::array<OutputSlot, kSlotCount> outputs;
  std::string_view description;  // empty: the code describes itself
  // kRow or kNoRow; only rows with true are listed by CodesWithRequirements and applied by
  // SetStepRequirements.
  bool has_requirements;
};

// Input slot kinds.
constexpr InputSlot P{kPointKind};
constexpr InputSlot L{kLineKind};
constexpr InputSlot S{kLineKind, kSegment};
constexpr InputSlot C{kCircleKind};
constexpr InputSlot N{kDialogNumberKind};
constexpr InputSlot X{kExpansionKind};

// Output slot kinds.
constexpr OutputSlot Pcross{kPointKind, kCrossMarker};
// The only output claimed in advance, used by PNEW, which takes no inputs.
constexpr OutputSlot Pfree{kPointKind, kDotMarker, true};
constexpr OutputSlot Lout{kLineKind};
constexpr OutputSlot Ray{kLineKind, kRay};
constexpr OutputSlot Cout{kCircleKind};
constexpr OutputSlot Nout{kDialogNumberKind};

// A kNoRow row still gives CodeDescription its text.
constexpr bool kRow = true;
constexpr bool kNoRow = false;

// A code with kNoRow never comes from a command: only from a file or from
// the steps a compound command writes itself.
constexpr CodeRow kCodeTable[] = {
    {"P1", {P, P, P}, {Pcross}, "三角形の外心", kRow},
    {"P2", {P, P, P}, {Pcross}, "三角形の内心", kRow},
    {"P3", {P, P, P}, {Pcross}, "三角形の重心", kRow},
    {"P4", {P, P, P}, {Pcross}, "三角形の垂心", kRow},
    {"P5", {P, P, P}, {Pcross}, "三角形の一傍心", kRow},
    {"P6", {P, P, P}, {Pcross}, "三角形の九点円の中心", kRow},
    {"PC1", {L, L}, {Pcross}, "交点（２直線）", kRow},
    {"PC2", {L, C}, {Pcross, Pcross}, "交点（直線と円）", kRow},
    {"PC3", {C, C}, {Pcross, Pcross}, "交点（２円）", kRow},
    {"PN", {P, P, N, N}, {Pcross}, "内分・外分", kRow},
    {"PNEQ", {P, P, N, X}, {}, "ｎ等分", kRow},
    {"PEXT", {P, P, N}, {Pcross}, "２点からの延長", kRow},
    {"PT1", {P, P, N}, {Pcross}, "点の回転", kRow},
    {"PT2", {P, L}, {Pcross}, "点の線対称移動", kRow},
    {"PT3", {P, P}, {Pcross}, "点の点対称移動", kRow},
    {"PT4", {P, C}, {Pcross}, "点の円に関する反転", kRow},
    {"PNEW", {}, {Pfree}, "新しい点を取る", kRow},
    {"PBND", {}, {}, "図形上に点を取る", kNoRow},
    {"PXY", {N, N}, {Pcross}, "x,y座標から点を作る", kRow},
    {"PO+", {P, P}, {Pcross}, "(複素数としての)和", kRow},
    {"PO-", {P, P}, {Pcross}, "(複素数としての)差", kRow},
    {"PO*", {P, P}, {Pcross}, "(複素数としての)積", kRow},
    {"PO/", {P, P}, {Pcross}, "(複素数としての)商", kRow},
    {"PO-1", {P}, {Pcross}, "(複素数としての)逆数", kRow},
    {"PO^", {P, N}, {Pcross}, "(複素数としての)巾(べき)", kRow},
    {"L1", {P, P}, {Lout}, "２点を結ぶ", kRow},
    {"L2", {L, P}, {Lout}, "平行線", kRow},
    {"L3", {L, P}, {Lout}, "垂線（とその足）", kRow},
    {"L4", {S}, {Lout}, "垂直二等分線", kRow},
    {"L5", {P, C}, {Lout, Lout}, "円の接線（１点を通る）", kRow},
    {"L6", {C, C}, {Lout, Lout}, "２円の共通外接線", kRow},
    {"L7", {C, C}, {Lout, Lout}, "２円の共通内接線", kRow},
    {"L8", {P, C}, {Lout}, "極線", kRow},
    {"LH1", {P, P, P}, {Ray}, "角の２等分線(3点)", kRow},
    {"LH2+", {P, P, P, N, X}, {}, "", kRow},
    // The layout of the steps the "LH2+" expansion writes; no command issues it.
    {"LH2", {P, P, P, N, N}, {Ray},
     "角のｎ等分線(3点と n(等分)の中の m 番目[0->すべて]を入力)", kNoRow},
    {"LPGN", {N, X}, {}, "多角形", kRow},
    {"LRGN", {N, P, P, X}, {}, "正多角形(一辺とする2点)", kRow},
    {"C1", {P, N}, {Cout}, "円（中心と半径）", kRow},
    {"C2", {P, P}, {Cout}, "円（中心と一点）", kRow},
    {"C3", {P, P, P}, {Cout}, "円（３点）", kRow},
    {"C4", {S}, {Cout}, "円（直径）", kRow},
    {"C5", {P, P, P}, {Cout}, "内接円", kRow},
    {"C6", {P, P, P}, {Cout}, "一傍接円", kRow},
    {"C7", {P, P, P}, {Cout}, "九点円", kRow},
    {"ND2P", {P, P}, {Nout}, "距離(2点)", kRow},
    {"NDPL", {P, L}, {Nout}, "距離(点,直線)", kRow},
    {"NDPC", {P, C}, {Nout}, "距離(点,円)", kRow},
    {"ND2L", {L, L}, {Nout}, "距離(2直線)", kRow},
    {"NDLC", {L, C}, {Nout}, "距離(直線,円)", kRow},
    {"ND2C", {C, C}, {Nout}, "距離(2円)", kRow},
    {"NA3P", {P, P, P}, {Nout}, "角度(3点/0-180)", kRow},
    {"NA3*", {P, P, P}, {Nout}, "角度(3点/1-360)", kRow},
    {"NA3+", {P, P, P}, {Nout}, "角度(3点/+-180)", kRow},
    {"NA2L", {L, L}, {Nout}, "角度(2直線)", kRow},
    {"NAR3", {P, P, P}, {Nout}, "面積(3角形)", kRow},
    {"NAR+", {P, P, P}, {Nout}, "面積(3角形,+/-)", kRow},
    {"NLC", {C}, {Nout}, "円周", kRow},
    {"NRC", {C}, {Nout}, "円の半径", kRow},
    {"NSIN", {N}, {Nout}, "SIN", kRow},
    {"NCOS", {N}, {Nout}, "COS", kRow},
    {"NTAN", {N}, {Nout}, "TAN", kRow},
    {"CALC", {}, {}, "数式計算", kNoRow},
};

// Linear search by exact match; callers trim first, and a code differing only in letter case is
// not found.
const CodeRow* FindRow(std::string_view code) {
  const auto* row = std::find_if(std::begin(kCodeTable), std::end(kCodeTable),
                                 [code](const CodeRow& r) { return r.code == code; });
  return row == std::end(kCodeTable) ? nullptr : row;
}

constexpr int kLineTypes = 3;  // whole line, segment, ray

// The -1 meaning "any" falls outside 0..2, so such a slot is neither wanted nor tallied.
bool HasLineType(Int16 type) { return type >= 0 && type < kLineTypes; }

}  // namespace

// Codes in table order; the views point into the static table, so they stay valid.
std::vector<std::string_view> CodesWithRequirements() {
  std::vector<std::string_view> codes;
  for (const CodeRow& row : kCodeTable) {
    if (row.has_requirements) codes.push_back(row.code);
  }
  return codes;
}

void SetStepRequirements(FigureStore& store, std::string_view code) {
  // Trimmed on both sides because stored codes are padded with blanks to kCodeWidth.
  const CodeRow* row = FindRow(Trim(code));
  if (row == nullptr || !row->has_requirements) return;
  // Always writes into the last opened step, so AppendStep must have opened it first.
  ConstStep& step = store.Step(store.LMCT);
  // Slots run 1..5 while the row arrays run 0..4, hence i - 1; every slot is overwritten, unused
  // ones included, so types of an earlier step do not linger.
  for (int i = 1; i <= kSlotCount; ++i) {
    const InputSlot& in = row->inputs[static_cast<std::size_t>(i - 1)];
    const OutputSlot& out = row->outputs[static_cast<std::size_t>(i - 1)];
    step.Inputs[i] = ObjRef{in.kind, 0};
    // For PNEW with 4 points in the figure, output slot 1 becomes point 4 here.
    step.Outputs[i] = ObjRef{out.kind, out.claimed_in_advance ? store.NumOfObj[out.kind] : Int16{0}};
    store.SlotLineType[i] = in.line_type;
    store.SlotOutType[i] = out.out_type;
  }
}

std::string CodeDescription(std::string_view code) {
  // Only the right side is trimmed, so a code with leading blanks is not found, and the fallback
  // returns the argument as passed.
  const CodeRow* row = FindRow(TrimRight(code));
  if (row == nullptr || row->description.empty()) return std::string(code);
  return std::string(row->description);
}

// Counts the inputs the pending step wants per kind and per line type and compares each count with
// how many exist; for L4, one segment input, it needs at least one line and at least one line
// whose LineType is the segment type.
bool CheckSufficient(const FigureStore& store) {
  const ConstStep& step = store.Step(store.LMCT);
  std::array<int, kCircleKind + 1> wanted_kinds{};
  std::array<int, kLineTypes> wanted_types{};
  for (int i = 1; i <= kSlotCount; ++i) {
    // A slot whose kind modulo 100 falls outside 0..kCircleKind counts toward nothing, so it never
    // makes the check fail.
    const int kind = step.Inputs[i].kind % 100;
    if (kind >= 0 && kind <= kCircleKind) ++wanted_kinds[static_cast<std::size_t>(kind)];
    const Int16 type = store.SlotLineType[i];
    if (HasLineType(type)) ++wanted_types[static_cast<std::size_t>(type)];
  }
  // Kinds below kPointKind are tallied above but not compared here.
  for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
    if (store.NumOfObj[kind] < wanted_kinds[static_cast<std::size_t>(kind)]) return false;
  }
  std::array<int, kLineTypes> have_types{};
  for (Int16 i = 1; i <= store.NumOfObj[kLineKind]; ++i) {
    const Int16 type = store.Objects.Line(i).LineType;
    if (HasLineType(type)) ++have_types[static_cast<std::size_t>(type)];
  }
  for (int type = 0; type < kLineTypes; ++type) {
    if (have_types[static_cast<std::size_t>(type)] < wanted_types[static_cast<std::size_t>(type)]) {
      return false;
    }
  }
  return true;
}

// Built from CodeDescription, so an unknown code appears in the message as given.
std::string InsufficientMessage(std::string_view code) {
  return "「" + CodeDescription(code) + "」の元にするものが足りません。まず,それを作ってください。";
}

}  // namespace zuzever
