/*
 * Drives a construction command from start to finish. Starting a command appends a pending step to
 * the store and asks for its input slots one at a time. Each accepted pick fills the next slot,
 * and a full step is then completed, or expanded into its own steps when it is a compound.
 * Polygons and free points take their own paths: a polygon collects its vertices into one step per
 * side, and free points are placed one claimed point after another. Every start checks room
 * against the store's capacities first, and every ending goes through CloseCommand. A cancelled or
 * refused command takes its pending step, and any numbers typed for it, back out of the store.
 */
#include "interaction/command_flow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/compound_steps.h"
#include "geometry/construction_registry.h"
#include "geometry/measured_names.h"
#include "interaction/app.h"
#include "interaction/bound_point.h"
#include "interaction/keys.h"
#include "interaction/mode_table.h"
#include "interaction/number_dialog.h"
#include "interaction/picking.h"
#include "interaction/prompt.h"
#include "interaction/redraw.h"
#include "interaction/status_line.h"
#include "interaction/windows.h"
#include "geometry/construction_codes.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"
#include "view/figure_drawing.h"
#include "view/view_transform.h"

namespace zuzever {

namespace {

// The comparison is negated so that a growth that is not a number (NaN) counts as exceeding rather
// than fitting.
bool Exceeds(Int16 now, double more, Int16 capacity) { return !(now + more <= capacity); }

// Refuses with the capacity message when the figure cannot take `growth`.
bool Fits(App& app, const Growth& growth) {
  const FigureStore& store = app.store;
  // Steps are checked before the object kinds, and only the first shortfall found is reported.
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

bool WaitsFor(const CommandInProgress& command, std::string_view code) { return command.code == code; }

// The waiting command leaves the store as if it had never begun; numbers
// typed for it stay, as they do after any cancellation.
void DropCommand(FigureStore& store, const CommandInProgress& command) {
  // The free point's own claim is given back: its flags are cleared and the point count is lowered
  // by one.
  if (WaitsFor(command, kFreePointCode)) {
    DiscardStep(store);
    GeoPoint& point = store.objects.Point(command.PendingPoint.index);
    point.Independent = 0;
    point.chk = 0;
    point.Marker = 0;
    --store.NumOfObj[kPointKind];
    return;
  }
  // polygon_step is the compound's own step. The steps past it are the pending vertex step and the
  // sides already written, and all of them go before the final DiscardStep.
  if (WaitsFor(command, kPolygonCode) && command.polygon_step > 0 && store.LMCT > command.polygon_step) {
    // The sides made so far go too.
    DiscardStep(store);
    while (store.LMCT > command.polygon_step) DropLastStep(store);
  }
  DiscardStep(store);
}

// The command is over: complete, refused or cancelled.
void CloseCommand(App& app) {
  // The whole record is replaced, so nothing from this command (its code, slot kinds, polygon or
  // pending point) carries into the next one.
  app.command = CommandInProgress{};
  EndWaitingModes(app);
}

// A refused command gives back every number typed for it: the figure stays
// as it was before the command.
void RefuseCommand(App& app) {
  FigureStore& store = app.store;
  // The typed numbers were changes of their own: their going is one too.
  if (store.NumOfObj[kNumberKind] > app.command.numbers_at_start) FigureChanged(app);
  // Numbers are released from the highest index down to the count saved at the start; for example,
  // a count of 5 at the start and 7 now clears numbers 7 and 6.
  while (store.NumOfObj[kNumberKind] > app.command.numbers_at_start) {
    ClearObject(store, ObjRef{kNumberKind, store.NumOfObj[kNumberKind]--});
  }
  EndPendingCommand(app);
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
  // The closing step is opened after the expansion's steps, so it comes last in the construction
  // list.
  OpenStep(app.store, code);
  FigureChanged(app);
  CloseCommand(app);
  RefreshStatus(app);
  RedrawAll(app);
}

void StartPolygon(App& app, const ConstStep& compound) {
  CommandInProgress& command = app.command;
  const double size = PolygonSize(app.store, compound);
  // Too few points ends the command without a word, as a polygon of none,
  // and adds nothing.
  if (!(size >= 1 && size <= VisibleCount(app.store, kPointKind))) {
    RefuseCommand(app);
    return;
  }
  // A polygon of n vertices takes n vertex steps, one join step and the closing step, with one
  // line per side; for n = 4 that is six steps and four lines.
  Growth growth{size + 2, {}};
  growth.objects[kLineKind] = size;
  if (!FitsOrRefuse(app, growth)) return;
  command.PolygonSize = static_cast<Int16>(size);
  command.polygon_step = app.store.LMCT;
  command.VertexCount = 1;
  // One entry more than the size, so vertices are stored from index 1 to n to match VertexCount.
  command.PolygonVertices.assign(static_cast<std::size_t>(command.PolygonSize) + 1, 0);
  OpenStep(app.store, kVertexStepCode);
  RequestVertex(app);
  ShowPrompt(app);
}

// The compound step is filled up to its marker slot: write its steps.
void ExpandCompound(App& app) {
  // Copied rather than referenced, because the expansion appends steps to the store while this
  // step is still read.
  const ConstStep compound = app.store.Step(app.store.LMCT);
  const Construction* construction = StepConstruction(compound);
  const CompoundSteps* steps = construction == nullptr ? nullptr : construction->expansion;
  if (steps == nullptr) return;
  // A polygon's steps depend on vertices still to be picked, so picking starts instead of writing
  // now.
  if (steps->by_vertices) {
    StartPolygon(app, compound);
    return;
  }
  if (!FitsOrRefuse(app, steps->growth(app.store, compound))) return;
  // A failed write drops the pending compound as a cancellation would, with no capacity message.
  if (!steps->write(app.store, compound)) {
    EndPendingCommand(app);
    return;
  }
  FinishCompound(app, construction->code);
}

void AskInput(App& app, int slot) {
  const ObjRef in = app.store.Step(app.store.LMCT).Inputs[slot];
  // A dialog number is typed in the number dialog; every other kind is picked on the canvas.
  if (in.kind == kDialogNumberKind) {
    SelNumSet(app);
  } else {
    RequestPick(app, in.kind);
  }
  ShowPrompt(app);
}

// What the pending step will claim when it completes.
Growth GrowthOfPendingStep(const App& app) {
  Growth growth;
  const ConstStep& step = app.store.Step(app.store.LMCT);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Int16 kind = step.Outputs[slot].kind;
    // Slots that already name an object claim nothing more; dialog-number outputs will add to the
    // number table.
    if (step.Outputs[slot].index != 0) continue;
    if (kind == kDialogNumberKind) ++growth.objects[kNumberKind];
    if (kind >= kPointKind && kind <= kCircleKind) ++growth.objects[kind];
  }
  return growth;
}

bool PickingStepInputs(const App& app) { return CurrentModeRow(app).picks == Picks::kStepInputs; }

// Input slot 1 asks for `first_input_kind` in place of what the code's
// entry asks for; -1 keeps the entry's.
void StartCommandOn(App& app, std::string_view code, Int16 first_input_kind) {
  // Any command still waiting is cancelled before the new one's step is appended.
  EndPendingCommand(app);
  EnterMode(app, kModeConstructing);
  if (!AppendStep(app.store, code)) {
    app.platform.MessageBox(StepLimitMessage(app.store));
    EndMode(app, ModeEnd::kWithCommand);
    return;
  }
  const SlotTypes slots = SetStepRequirements(app.store, code);
  // A value of -1 leaves slot 1 as the code's entry sets it; a bound point puts its carrier kind
  // here.
  if (first_input_kind >= 0) app.store.Step(app.store.LMCT).Inputs[1].kind = first_input_kind;
  if (!CheckSufficient(app.store, slots)) {
    DiscardStep(app.store);
    app.platform.MessageBox(InsufficientMessage(code));
    EndMode(app, ModeEnd::kWithCommand);
    return;
  }
  // Fits shows its own message, so only the step is discarded here.
  if (!Fits(app, GrowthOfPendingStep(app))) {
    DiscardStep(app.store);
    EndMode(app, ModeEnd::kWithCommand);
    return;
  }
  app.command.code = StepCode(app.store.Step(app.store.LMCT));
  app.command.first_input_kind = first_input_kind;
  app.command.slot_types = slots;
  // Saved so that a refusal can give back exactly the numbers typed during this command.
  app.command.numbers_at_start = app.store.NumOfObj[kNumberKind];
  EnterMode(app, kModeSelectForStep);
  AskInput(app, 1);
}

}  // namespace

// StartPolygon sets VertexCount to 1, and each accepted vertex raises it.
bool PickingPolygonVertices(const App& app) { return app.command.VertexCount > 0; }

Int16 PickLineType(const App& app) {
  const NextSlot next = NextWantedSlot(app.store);
  // Returns -1 when the next slot is not one picked on the canvas.
  if (next.what != WantedSlot::kPick) return -1;
  return app.command.slot_types.SlotLineType[static_cast<std::size_t>(next.slot)];
}

void StartCommand(App& app, std::string_view code) {
  // A free point claims its point at once and is placed by position, so it takes its own path.
  if (code == kFreePointCode) {
    EndPendingCommand(app);
    StartFreePoint(app);
    return;
  }
  StartCommandOn(app, code, -1);
}

void StartBoundPoint(App& app, Int16 carrier_kind) { StartCommandOn(app, kBoundPointCode, carrier_kind); }

void AcceptInput(App& app, ObjRef ref) {
  // Picks outside the step-input modes are ignored.
  if (!PickingStepInputs(app)) return;
  // A pick with index 0 cancels the command.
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
  // CompleteStep returns the kind whose table is full, or a negative value when the step
  // completed.
  const Int16 full = CompleteStep(app.store, app.command.slot_types);
  if (full >= 0) {
    app.platform.MessageBox(ObjectLimitMessage(app.store, full));
    RefuseCommand(app);
    return;
  }
  // Binding comes after completion, once the step's output point has been claimed.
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
  // The vertex goes into entry k. From the second vertex on, the step opened for the previous
  // vertex becomes the side from vertex k-1 to vertex k.
  v[static_cast<std::size_t>(k)] = ref.index;
  if (k > 1) {
    ConstStep& step = app.store.Step(app.store.LMCT);
    WriteSegmentStep(app.store, step, v[static_cast<std::size_t>(k - 1)], v[static_cast<std::size_t>(k)]);
    RedrawAll(app);
  }
  // The last vertex also closes the outline: a join step runs from vertex n back to vertex 1, and
  // then comes the polygon's closing step.
  if (k == n) {
    WriteSegmentStep(app.store, OpenStep(app.store, kJoinCode), v[static_cast<std::size_t>(n)], v[1]);
    FinishCompound(app, kPolygonCode);
    return;
  }
  // Otherwise a fresh vertex step waits for the next pick.
  OpenStep(app.store, kVertexStepCode);
  command.VertexCount = static_cast<Int16>(k + 1);
  RequestVertex(app);
  ShowPrompt(app);
}

void StartFreePoint(App& app) {
  EnterMode(app, kModeAddPoint);
  RefreshStatus(app);
  if (app.view.AxisSW != 0) axis(app.canvas, app.view);
  // One step and one point must fit before anything is claimed.
  Growth growth{1, {}};
  growth.objects[kPointKind] = 1;
  if (!Fits(app, growth)) {
    CloseCommand(app);
    return;
  }
  AppendStep(app.store, kFreePointCode);
  const Int16 p = ClaimObject(app.store, kPointKind);
  SetStepRequirements(app.store, kFreePointCode);
  GeoPoint& point = app.store.objects.Point(p);
  // The claimed point starts valid and independent, showing the circle marker while it waits to be
  // placed.
  point.Marker = kCircleMarker;
  point.Independent = kTrue;
  point.chk = kTrue;
  point.Color = kDefaultColor;
  app.command.code = kFreePointCode;
  app.command.PendingPoint = {kPointKind, p};
  Highlight(app, app.command.PendingPoint);
}

void PlaceFreePoint(App& app, double x, double y) {
  const ObjRef p = app.command.PendingPoint;
  if (p.index == 0) return;
  Unhighlight(app, p);
  GeoPoint& point = app.store.objects.Point(p.index);
  // The point is drawn once with the cross marker at its new place, and after that it keeps the
  // dot marker.
  point.Marker = kCrossMarker;
  point.X = x;
  point.Y = y;
  DrawObject(DrawContextOf(app), p, kDefaultColor);
  point.Marker = kDotMarker;
  FigureChanged(app);
  CloseCommand(app);
  // Another free point starts at once, so points can be placed one after another until the command
  // is cancelled.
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
      // A move is kArrowStepPixels screen pixels converted to figure units by dp; for example, 5
      // pixels at dp 0.1 move the point 0.5. Up adds to Y and Down subtracts from it.
      if (app.drag.ArrowStep == 0) app.drag.ArrowStep = kArrowStepPixels;
      // Unhighlighting first removes the mark at the old place before the point moves.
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
  // The number dialog is closed even when no command waits.
  CloseWindow(app, NonModalWindow::LMSelNum);
  const std::string code = app.command.code;
  // The code is returned whether or not a command was waiting, so callers can tell what was
  // running.
  if (!CommandWaits(app)) return code;
  if (!code.empty()) DropCommand(app.store, app.command);
  CloseCommand(app);
  ClearCandidateText(app);
  RedrawAll(app);
  return code;
}

FigureStore FigureToSave(const App& app) {
  // The waiting command is dropped from a copy, leaving the live store and the command as they
  // are.
  FigureStore figure = app.store;
  if (!app.command.code.empty()) DropCommand(figure, app.command);
  return figure;
}

bool RoomForTypedNumber(App& app) {
  Growth growth = GrowthOfPendingStep(app);
  // A typed number needs room on top of what the pending step will still claim.
  ++growth.objects[kNumberKind];
  return Fits(app, growth);
}

void RepeatLastStep(App& app) {
  // Read before EndPendingCommand replaces the command record.
  Int16 first_input_kind = app.command.first_input_kind;
  std::string code = EndPendingCommand(app);
  // With nothing waiting, the last step in the list is repeated with its slot 1 kind.
  if (code.empty() && app.store.LMCT > 0) {
    const ConstStep& last = app.store.Step(app.store.LMCT);
    code = StepCode(last);
    first_input_kind = last.Inputs[1].kind;
  }
  if (code == kFreePointCode) {
    StartFreePoint(app);
    return;
  }
  const Construction* construction = FindConstruction(code);
  // Only codes that a command can issue are repeated; anything else does nothing.
  if (construction == nullptr || !construction->requirement.issued_by_command) return;
  // A point on a carrier asks for the same kind of carrier again.
  StartCommandOn(app, code, construction->binds_point ? first_input_kind : Int16{-1});
}

void RemoveLastStep(App& app) {
  // Undo while a command waits ends that command and nothing more.
  if (!EndPendingCommand(app).empty()) return;
  // Only a step actually removed counts as a change.
  if (app.store.LMCT > 0) FigureChanged(app);
  DropLastStep(app.store);
  RedrawAll(app);
}

}  // namespace zuzever
