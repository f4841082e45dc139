#include "interaction/command_flow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/construction_registry.h"
#include "geometry/measured_names.h"
#include "interaction/app.h"
#include "interaction/bound_point.h"
#include "interaction/keys.h"
#include "interaction/mode_table.h"
#include "interaction/number_dialog.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "geometry/construction_codes.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"
#include "view/figure_drawing.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {


// What a command is about to add, checked before anything is written. The
// counts stay real numbers until they are known to fit: a count typed as
// 1e11 (or infinite, or not a number) must be refused, not cast.
struct Growth {
  double steps = 0;
  std::array<double, kCircleKind + 1> objects{};
};

bool Exceeds(Int16 now, double more, Int16 capacity) { return !(now + more <= capacity); }

// Refuses with the capacity message when the figure cannot take `growth`.
bool Fits(App& app, const Growth& growth) {
  const FigureStore& store = app.store;
  if (Exceeds(store.LMCT, growth.steps, store.StepCapacity())) {
    app.platform.MessageBox(StepLimitMessage(store));
    return false;
  }
  for (Int16 kind = kNumberKind; kind <= kCircleKind; ++kind) {
    if (Exceeds(store.NumOfObj[kind], growth.objects[kind], store.ObjCapacity)) {
      app.platform.MessageBox(ObjectLimitMessage(store, kind));
      return false;
    }
  }
  return true;
}

// How many i = 1, 2, ... satisfy i <= limit; not a number when limit is not.
double CountUpTo(double limit) {
  if (std::isnan(limit)) return limit;
  return limit >= 1 ? std::floor(limit) : 0;
}

// Rounded to the nearest integer, halves to even.
double RoundHalfEven(double v) { return std::nearbyint(v); }

const GeoNumber& NumberInSlot(const App& app, int slot) {
  return app.store.objects.Number(app.store.Step(app.store.LMCT).Inputs[slot].index);
}

bool WaitsFor(const CommandInProgress& command, std::string_view code) { return command.code == code; }

// The waiting command leaves the store as if it had never begun; numbers
// typed for it stay, as they do after any cancellation.
void DropCommand(FigureStore& store, const CommandInProgress& command) {
  if (WaitsFor(command, "PNEW")) {
    DiscardStep(store);
    GeoPoint& point = store.objects.Point(command.PendingPoint.index);
    point.Independent = 0;
    point.chk = 0;
    point.Marker = 0;
    --store.NumOfObj[kPointKind];
    return;
  }
  if (WaitsFor(command, "LPGN") && command.polygon_step > 0 && store.LMCT > command.polygon_step) {
    // The sides made so far go too.
    DiscardStep(store);
    while (store.LMCT > command.polygon_step) UndoStep(store);
  }
  DiscardStep(store);
}

bool AboveBottomMode(const App& app) { return CurrentModeRow(app).ends != ModeEnd::kNever; }

// Every mode a command or a drag pushed goes; mode 2 is left on top.
void PopToStandardMode(App& app) {
  while (app.modes.top > 0 && AboveBottomMode(app)) PopMode(app);
}

// The command is over: complete, refused or cancelled.
void CloseCommand(App& app) {
  app.command = CommandInProgress{};
  PopToStandardMode(app);
}

// A refused command gives back every number typed for it: the figure stays
// as it was before the command.
void RefuseCommand(App& app) {
  FigureStore& store = app.store;
  while (store.NumOfObj[kNumberKind] > app.command.numbers_at_start) {
    ClearObject(store, ObjRef{kNumberKind, store.NumOfObj[kNumberKind]--});
  }
  EndPendingCommand(app);
}

// Opens a step with its slots empty, as AppendStep does.
ConstStep& OpenStep(App& app, std::string_view code) {
  AppendStep(app.store, code);
  return app.store.Step(app.store.LMCT);
}

ObjRef NewNumber(App& app, double value) {
  const Int16 i = ClaimObject(app.store, kNumberKind);
  GeoNumber& n = app.store.objects.Number(i);
  n.Value = value;
  n.Independent = kTrue;
  n.chk = kTrue;
  return {kNumberKind, i};
}

ObjRef NewPoint(App& app, Int16 marker) {
  const Int16 i = ClaimObject(app.store, kPointKind);
  app.store.objects.Point(i).Marker = marker;
  return {kPointKind, i};
}

ObjRef NewLine(App& app, Int16 line_type) {
  const Int16 i = ClaimObject(app.store, kLineKind);
  app.store.objects.Line(i).LineType = line_type;
  return {kLineKind, i};
}

void WriteSegmentStep(ConstStep& step, App& app, Int16 from, Int16 to) {
  step.Code = FixedText("L1", kCodeWidth);
  step.Inputs[1] = {kPointKind, from};
  step.Inputs[2] = {kPointKind, to};
  step.Outputs[1] = NewLine(app, kSegment);
}

// A compound that would pass the capacity writes nothing: the message, and
// the command is refused.
bool FitsOrRefuse(App& app, const Growth& growth) {
  if (Fits(app, growth)) return true;
  RefuseCommand(app);
  return false;
}

// The compound's closing step, then back to mode 2 with the figure drawn.
void FinishCompound(App& app, std::string_view code) {
  OpenStep(app, code);
  FigureChanged(app);
  CloseCommand(app);
  RefreshStatus(app);
  RedrawAll(app);
}

void ExpandDivision(App& app, const ConstStep& m) {
  const double n = NumberInSlot(app, 3).Value;
  const double count = CountUpTo(n - 1);
  Growth growth{count + 1, {}};
  growth.objects[kNumberKind] = 2 * count;
  growth.objects[kPointKind] = count;
  if (!FitsOrRefuse(app, growth)) return;
  const ObjRef p = m.Inputs[1];
  const ObjRef q = m.Inputs[2];
  for (int i = 1; i <= count; ++i) {
    ConstStep& step = OpenStep(app, "PN");
    step.Inputs[1] = p;
    step.Inputs[2] = q;
    step.Inputs[3] = NewNumber(app, i);
    step.Inputs[4] = NewNumber(app, n - i);
    step.Outputs[1] = NewPoint(app, kCrossMarker);
  }
  FinishCompound(app, "PNEQ");
}

void ExpandAngleDivision(App& app, const ConstStep& m) {
  const double n = NumberInSlot(app, 4).Value;
  const double count = CountUpTo(n - 1);
  Growth growth{count + 1, {}};
  growth.objects[kNumberKind] = 2 * count;
  growth.objects[kLineKind] = count;
  if (!FitsOrRefuse(app, growth)) return;
  const std::array<ObjRef, 3> points = {m.Inputs[1], m.Inputs[2], m.Inputs[3]};
  for (int i = 1; i <= count; ++i) {
    ConstStep& step = OpenStep(app, "LH2");
    for (int slot = 1; slot <= 3; ++slot) step.Inputs[slot] = points[static_cast<std::size_t>(slot - 1)];
    step.Inputs[4] = NewNumber(app, n);
    step.Inputs[5] = NewNumber(app, i);
    step.Outputs[1] = NewLine(app, kRay);
  }
  FinishCompound(app, "LH2+");
}

void ExpandRegularPolygon(App& app, const ConstStep& m) {
  const double n = NumberInSlot(app, 1).Value;
  const double turns = CountUpTo(n - 2);
  const double sides = CountUpTo(n);
  Growth growth{turns + sides + 1, {}};
  growth.objects[kNumberKind] = turns;
  growth.objects[kPointKind] = turns;
  growth.objects[kLineKind] = sides;
  if (!FitsOrRefuse(app, growth)) return;
  const double vertices = RoundHalfEven(n + 1);
  // No room for a vertex list below one vertex.
  if (!(vertices >= 1)) {
    EndPendingCommand(app);
    return;
  }
  // V[1] = P, V[2] = Q, V[N] = P; entries the turns do not reach stay 0.
  // Fits bounds every count here by the list's capacity.
  std::vector<Int16> v(static_cast<std::size_t>(std::max(vertices, sides + 1)) + 1, 0);
  v[1] = m.Inputs[2].index;
  if (v.size() > 2) v[2] = m.Inputs[3].index;
  v[static_cast<std::size_t>(vertices)] = m.Inputs[2].index;
  ObjRef a = m.Inputs[2];
  ObjRef b = m.Inputs[3];
  for (int i = 1; i <= turns; ++i) {
    ConstStep& step = OpenStep(app, "PT1");
    step.Inputs[1] = a;
    step.Inputs[2] = b;
    step.Inputs[3] = NewNumber(app, 180 - 360 / n);
    step.Outputs[1] = NewPoint(app, kDotMarker);
    v[static_cast<std::size_t>(i + 2)] = step.Outputs[1].index;
    a = b;
    b = step.Outputs[1];
  }
  for (int i = 1; i <= sides; ++i) {
    WriteSegmentStep(OpenStep(app, "L1"), app, v[static_cast<std::size_t>(i)],
                     v[static_cast<std::size_t>(i + 1)]);
  }
  FinishCompound(app, "LRGN");
}

void StartPolygon(App& app) {
  CommandInProgress& command = app.command;
  const double size = RoundHalfEven(NumberInSlot(app, 1).Value);
  // Too few points ends the command without a word, as a polygon of none,
  // and adds nothing.
  if (!(size >= 1 && size <= app.store.NumOfObj[kPointKind])) {
    RefuseCommand(app);
    return;
  }
  Growth growth{size + 2, {}};
  growth.objects[kLineKind] = size;
  if (!FitsOrRefuse(app, growth)) return;
  command.PolygonSize = static_cast<Int16>(size);
  command.polygon_step = app.store.LMCT;
  command.VertexCount = 1;
  command.PolygonVertices.assign(static_cast<std::size_t>(command.PolygonSize) + 1, 0);
  OpenStep(app, kVertexStepCode);
  RequestVertex(app);
}

// The compound step is filled up to its marker slot: write its steps.
void ExpandCompound(App& app) {
  const ConstStep m = app.store.Step(app.store.LMCT);
  const Construction* construction = StepConstruction(m);
  switch (construction == nullptr ? Expansion::kNone : construction->expansion) {
    case Expansion::kDivision: ExpandDivision(app, m); break;
    case Expansion::kAngleDivision: ExpandAngleDivision(app, m); break;
    case Expansion::kRegularPolygon: ExpandRegularPolygon(app, m); break;
    case Expansion::kPolygon: StartPolygon(app); break;
    case Expansion::kNone: break;
  }
}

void AskInput(App& app, int slot) {
  const ObjRef in = app.store.Step(app.store.LMCT).Inputs[slot];
  if (in.kind == kDialogNumberKind) {
    SelNumSet(app);
    return;
  }
  app.command.PickLineType = app.command.slot_types.SlotLineType[static_cast<std::size_t>(slot)];
  RequestPick(app, in.kind);
}

// What the pending step will claim when it completes.
Growth GrowthOfPendingStep(const App& app) {
  Growth growth;
  const ConstStep& step = app.store.Step(app.store.LMCT);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Int16 kind = step.Outputs[slot].kind;
    if (step.Outputs[slot].index != 0) continue;
    if (kind == kDialogNumberKind) ++growth.objects[kNumberKind];
    if (kind >= kPointKind && kind <= kCircleKind) ++growth.objects[kind];
  }
  return growth;
}

void HideNumberDialog(App& app) {
  if (!app.numdlg.visible) return;
  app.numdlg.visible = false;
  app.platform.HideWindow(NonModalWindow::LMSelNum);
}

bool PickingStepInputs(const App& app) { return CurrentModeRow(app).picks == Picks::kStepInputs; }

// Input slot 1 asks for `first_input_kind` in place of what the code's
// entry asks for; -1 keeps the entry's.
void StartCommandOn(App& app, std::string_view code, Int16 first_input_kind) {
  EndPendingCommand(app);
  PushMode(app, kModeConstructing);
  if (!AppendStep(app.store, code)) {
    app.platform.MessageBox(StepLimitMessage(app.store));
    PopMode(app);
    return;
  }
  const SlotTypes slots = SetStepRequirements(app.store, code);
  if (first_input_kind >= 0) app.store.Step(app.store.LMCT).Inputs[1].kind = first_input_kind;
  if (!CheckSufficient(app.store, slots)) {
    DiscardStep(app.store);
    app.platform.MessageBox(InsufficientMessage(code));
    PopMode(app);
    return;
  }
  if (!Fits(app, GrowthOfPendingStep(app))) {
    DiscardStep(app.store);
    PopMode(app);
    return;
  }
  app.command.code = StepCode(app.store.Step(app.store.LMCT));
  app.command.first_input_kind = first_input_kind;
  app.command.slot_types = slots;
  app.command.numbers_at_start = app.store.NumOfObj[kNumberKind];
  PushMode(app, kModeSelectForStep);
  AskInput(app, 1);
}

}  // namespace

bool PickingPolygonVertices(const App& app) {
  return StepCode(app.store.Step(app.store.LMCT)) == kVertexStepCode;
}

void StartCommand(App& app, std::string_view code) { StartCommandOn(app, code, -1); }

void StartBoundPoint(App& app, Int16 carrier_kind) { StartCommandOn(app, kBoundPointCode, carrier_kind); }

void AcceptInput(App& app, ObjRef ref) {
  if (!PickingStepInputs(app)) return;
  if (ref.index == 0) {
    EndPendingCommand(app);
    return;
  }
  MarkChosen(app, ref);
  SetNextInput(app.store, ref.index);
  const NextSlot next = NextWantedSlot(app.store);
  if (next.what == WantedSlot::kExpand) {
    ExpandCompound(app);
    return;
  }
  if (next.what == WantedSlot::kPick) {
    AskInput(app, next.slot);
    return;
  }
  const Int16 full = CompleteStep(app.store, app.command.slot_types);
  if (full >= 0) {
    app.platform.MessageBox(ObjectLimitMessage(app.store, full));
    RefuseCommand(app);
    return;
  }
  if (const Construction* made = StepConstruction(app.store.Step(app.store.LMCT)); made && made->binds_point) {
    BindNewPoint(app, app.store.LMCT);
  }
  FigureChanged(app);
  CloseCommand(app);
  NameMeasuredObjects(app.store);
  RedrawAll(app);
}

void AcceptVertex(App& app, ObjRef ref) {
  CommandInProgress& command = app.command;
  if (!PickingStepInputs(app)) return;
  if (ref.index == 0) {
    EndPendingCommand(app);
    return;
  }
  const Int16 k = command.VertexCount;
  const Int16 n = command.PolygonSize;
  std::vector<Int16>& v = command.PolygonVertices;
  v[static_cast<std::size_t>(k)] = ref.index;
  if (k > 1) {
    ConstStep& step = app.store.Step(app.store.LMCT);
    WriteSegmentStep(step, app, v[static_cast<std::size_t>(k - 1)], v[static_cast<std::size_t>(k)]);
    RedrawAll(app);
  }
  if (k == n) {
    WriteSegmentStep(OpenStep(app, "L1"), app, v[static_cast<std::size_t>(n)], v[1]);
    FinishCompound(app, "LPGN");
    return;
  }
  OpenStep(app, kVertexStepCode);
  command.VertexCount = static_cast<Int16>(k + 1);
  RequestVertex(app);
}

void StartFreePoint(App& app) {
  PushMode(app, kModeAddPoint);
  RefreshStatus(app);
  if (app.view.AxisSW != 0) axis(app.canvas, app.view);
  Growth growth{1, {}};
  growth.objects[kPointKind] = 1;
  if (!Fits(app, growth)) {
    CloseCommand(app);
    return;
  }
  AppendStep(app.store, "PNEW");
  const Int16 p = ClaimObject(app.store, kPointKind);
  SetStepRequirements(app.store, "PNEW");
  GeoPoint& point = app.store.objects.Point(p);
  point.Marker = kCircleMarker;
  point.Independent = kTrue;
  point.chk = kTrue;
  point.Color = kDefaultColor;
  app.command.code = "PNEW";
  app.command.PendingPoint = {kPointKind, p};
  Highlight(app, app.command.PendingPoint);
}

void PlaceFreePoint(App& app, double x, double y) {
  const ObjRef p = app.command.PendingPoint;
  if (p.index == 0) return;
  Unhighlight(app, p);
  GeoPoint& point = app.store.objects.Point(p.index);
  point.Marker = kCrossMarker;
  point.X = x;
  point.Y = y;
  DrawObject(DrawContextOf(app), p, kDefaultColor);
  point.Marker = kDotMarker;
  FigureChanged(app);
  CloseCommand(app);
  StartFreePoint(app);
}

void FreePointKey(App& app, int key) {
  const ObjRef p = app.command.PendingPoint;
  if (p.index == 0) return;
  GeoPoint& point = app.store.objects.Point(p.index);
  switch (key) {
    case kKeyEnter:
      PlaceFreePoint(app, point.X, point.Y);
      break;
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown: {
      if (app.drag.ArrowStep == 0) app.drag.ArrowStep = kArrowStepPixels;
      Unhighlight(app, p);
      const double d = kArrowStepPixels * app.view.dp;
      if (key == kKeyLeft) point.X -= d;
      if (key == kKeyRight) point.X += d;
      if (key == kKeyUp) point.Y += d;
      if (key == kKeyDown) point.Y -= d;
      Highlight(app, p);
      break;
    }
    case kKeyEscape:
      Unhighlight(app, p);
      EndPendingCommand(app);
      break;
    default:
      break;
  }
}

std::string EndPendingCommand(App& app) {
  HideNumberDialog(app);
  const std::string code = app.command.code;
  const bool waiting = !code.empty() || AboveBottomMode(app);
  if (!waiting) return code;
  if (!code.empty()) DropCommand(app.store, app.command);
  CloseCommand(app);
  ClearCandidateText(app);
  RedrawAll(app);
  return code;
}

FigureStore FigureToSave(const App& app) {
  FigureStore figure = app.store;
  if (!app.command.code.empty()) DropCommand(figure, app.command);
  return figure;
}

bool RoomForTypedNumber(App& app) {
  Growth growth = GrowthOfPendingStep(app);
  ++growth.objects[kNumberKind];
  return Fits(app, growth);
}

void RepeatLastStep(App& app) {
  Int16 first_input_kind = app.command.first_input_kind;
  std::string code = EndPendingCommand(app);
  if (code.empty() && app.store.LMCT > 0) {
    const ConstStep& last = app.store.Step(app.store.LMCT);
    code = StepCode(last);
    first_input_kind = last.Inputs[1].kind;
  }
  if (code == "PNEW") {
    StartFreePoint(app);
    return;
  }
  const Construction* construction = FindConstruction(code);
  if (construction == nullptr || !construction->requirement.issued_by_command) return;
  // A point on a carrier asks for the same kind of carrier again.
  StartCommandOn(app, code, construction->binds_point ? first_input_kind : Int16{-1});
}

void UndoLastStep(App& app) {
  // Undo while a command waits ends that command and nothing more.
  if (!EndPendingCommand(app).empty()) return;
  if (app.store.LMCT > 0) FigureChanged(app);
  UndoStep(app.store);
  RedrawAll(app);
}

}  // namespace zuzever
