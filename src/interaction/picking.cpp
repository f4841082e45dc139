/*
 * Offers the objects of one kind as candidates, moves a highlight among them with presses and
 * arrow keys, and hands the confirmed object to the command flow, the locus setting or the object
 * edit, as the current mode row says. Everything shares app.pick: Candidates holds entries
 * 1..count, CurrentCandidate is the highlighted one, and excluded is a table indexed by object
 * index. A Request function fills the list and calls OfferCandidates. PickAt, PressToPick and
 * PickKey rebuild the exclusion table on every event before they act, so objects that changed in
 * the meantime are judged afresh. Marks are drawn in colours, and kEraseColor takes them off.
 */
#include "interaction/picking.h"

#include <cmath>

#include "geometry/kernels.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/keys.h"
#include "interaction/locus_setting.h"
#include "interaction/mode_table.h"
#include "interaction/number_dialog.h"
#include "interaction/object_edit.h"
#include "interaction/status_line.h"
#include "interaction/windows.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "view/figure_drawing.h"
#include "view/palette.h"

namespace zuzever {

namespace {

// Also the starting distance in NearestCandidate, which uses a strict comparison, so an object
// 10000 or more away is never found. A line with no foot is given this distance, which keeps it
// out of reach.
constexpr double kFarAway = 10000;  // world units; nothing farther is found
// Colours of the cross on the offered object, the cross on a chosen object and the small circle on
// a pending free point.
constexpr Int16 kOfferedColour = 4;
constexpr Int16 kChosenColour = 1;
constexpr Int16 kPendingColour = 7;

// The choice is over: its mode ends, whichever way its row says.
void EndChoice(App& app) { EndMode(app, CurrentModeRow(app).ends); }

// An index outside the table, such as one past the size set by the last build, counts as not
// excluded.
bool Excluded(const PickState& pick, ObjRef ref) {
  return ref.index >= 0 && static_cast<std::size_t>(ref.index) < pick.excluded.size() &&
         pick.excluded[static_cast<std::size_t>(ref.index)] != 0;
}

// Indices outside the table are ignored. Entry 0 exists but belongs to no object, so an empty
// slot's index 0 lands there harmlessly.
void Exclude(PickState& pick, Int16 index) {
  if (index >= 0 && static_cast<std::size_t>(index) < pick.excluded.size()) {
    pick.excluded[static_cast<std::size_t>(index)] = kTrue;
  }
}

// A hidden object cannot be seen to be picked: only an edit that shows
// hidden objects offers them, and then offers nothing else.
void ExcludeByVisibility(App& app, Int16 kind) {
  // True only outside step-input picking, and only when the edit offers hidden objects; a missing
  // answer counts as false. When true, every visible object is excluded, so hidden ones are
  // offered alone; otherwise every hidden one is excluded.
  const bool hidden_offered = CurrentModeRow(app).picks != Picks::kStepInputs && EditOffersHidden(app).value_or(false);
  for (Int16 i = 1; i <= ObjectCount(app.store, kind); ++i) {
    if (IsHidden(app.store, ObjRef{kind, i}) != hidden_offered) Exclude(app.pick, i);
  }
}

// Objects of the wrong visibility; and while a construction step's inputs
// are picked, inputs already taken by the pending step and lines of another
// type than the slot asks for.
void BuildExclusion(App& app, Int16 kind) {
  PickState& pick = app.pick;
  // One entry per object plus entry 0, so object i sits at entry i. Every entry is cleared before
  // the rules are applied.
  pick.excluded.assign(static_cast<std::size_t>(ObjectCount(app.store, kind)) + 1, 0);
  ExcludeByVisibility(app, kind);
  // Polygon vertices and any picking outside step inputs need only the visibility rule;
  // RequestVertex excludes vertices already taken.
  if (CurrentModeRow(app).picks != Picks::kStepInputs || PickingPolygonVertices(app)) return;
  // Inputs already filled in the pending step's slots of this kind are excluded, so the same
  // object cannot be given twice to one step.
  const ConstStep& step = app.store.Step(app.store.LMCT);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (step.Inputs[slot].kind == kind) Exclude(pick, step.Inputs[slot].index);
  }
  // A negative line type means the slot accepts any line.
  const Int16 line_type = PickLineType(app);
  if (kind == kLineKind && line_type >= 0) {
    for (Int16 i = 1; i <= ObjectCount(app.store, kind); ++i) {
      if (app.store.objects.Line(i).LineType != line_type) Exclude(pick, i);
    }
  }
}

void ShowCandidateText(App& app, ObjRef ref) {
  app.platform.SetStatusPanel(kCandidatePanel, CandidateText(app.store, ref));
}

void DrawPlain(App& app, ObjRef ref) { DrawWithOverrides(DrawContextOf(app), ref, -1, -1); }

// Offers the candidates now in the list: the first one not excluded is
// highlighted; an empty list ends the request.
void OfferCandidates(App& app) {
  PickState& pick = app.pick;
  // Keeps the kind even when nothing qualifies. If every candidate is excluded, the current
  // candidate stays at index 0.
  pick.CurrentCandidate = ObjRef{pick.Candidates[1].kind, 0};
  for (Int16 i = 1; i <= pick.count; ++i) {
    if (Excluded(pick, pick.Candidates[static_cast<std::size_t>(i)])) continue;
    pick.CurrentCandidate = pick.Candidates[static_cast<std::size_t>(i)];
    break;
  }
  ShowCandidateText(app, pick.CurrentCandidate);
  // With an empty list the mode ends instead of showing a highlight.
  if (pick.count > 0) {
    Highlight(app, pick.CurrentCandidate);
  } else {
    EndChoice(app);
  }
}

void OfferEveryObjectOf(App& app, Int16 kind) {
  PickState& pick = app.pick;
  // With no objects, entry 1 still carries the kind at index 0. OfferCandidates and the later
  // BuildExclusion calls read the kind from there.
  pick.Candidates.fill(ObjRef{});
  pick.count = ObjectCount(app.store, kind);
  for (Int16 i = 1; i <= pick.count; ++i) pick.Candidates[static_cast<std::size_t>(i)] = ObjRef{kind, i};
  if (pick.count == 0) pick.Candidates[1] = ObjRef{kind, 0};
}

double DistanceTo(const FigureStore& store, ObjRef ref, double x, double y) {
  const GeoPoint at = ValidPoint({x, y});
  switch (ref.kind) {
    case kPointKind: {
      const GeoPoint& p = store.objects.Point(ref.index);
      return std::hypot(p.X - x, p.Y - y);
    }
    case kLineKind: {
      GeoPoint foot;
      FootOfPerpendicular(store.objects.Line(ref.index), at, foot);
      // A foot with chk 0 could not be found, so the line counts as out of reach.
      return foot.chk == 0 ? kFarAway : std::hypot(foot.X - x, foot.Y - y);
    }
    case kCircleKind: {
      const GeoCircle& c = store.objects.Circle(ref.index);
      // Distance to the rim, not the centre. With centre (0,0) and radius 2, a press at (3,0)
      // gives 1 and a press at the centre gives 2.
      return std::abs(std::hypot(c.CX - x, c.CY - y) - c.Radius);
    }
    default:
      return kFarAway;
  }
}

// Run after every press or key that the command flow did not take over.
void SetPanelBevelByMode(App& app) {
  app.platform.SetPanelRaised(kCandidatePanel, CurrentModeRow(app).raises_candidate_panel);
}

// The highlighted object is taken. True when the selection went to the
// command flow, which then carries on by itself.
bool Confirm(App& app, bool vertices_in_any_mode) {
  PickState& pick = app.pick;
  // The mark and the text go first, because the receiver may change the mode or draw.
  Unhighlight(app, pick.CurrentCandidate);
  ClearCandidateText(app);
  const Picks picks = CurrentModeRow(app).picks;
  // Enter passes true, so a vertex is taken whatever the mode row picks. A press takes a vertex
  // only during step-input picking.
  if (PickingPolygonVertices(app) && (vertices_in_any_mode || picks == Picks::kStepInputs)) {
    AcceptVertex(app, pick.CurrentCandidate);
    return true;
  }
  if (picks == Picks::kStepInputs) {
    AcceptInput(app, pick.CurrentCandidate);
    return true;
  }
  // Choosing a point to drag ends the choice first. While a drag runs, the point is recorded and
  // the candidate circles are erased. The function returns false unless a locus setting or object
  // edit takes the point.
  if (picks == Picks::kPointToDrag) {
    EndChoice(app);
    if (DragRunning(app)) {
      app.drag.MovingPoint = pick.CurrentCandidate.index;
      MarkCandidates(app, kEraseColor);
    }
    if (SettingLocus(app)) {
      FinishLocusSetting(app, pick.CurrentCandidate);
      return true;
    }
    if (EditingObject(app)) {
      FinishObjectEdit(app, pick.CurrentCandidate);
      return true;
    }
  }
  return false;
}

void MoveHighlightTo(App& app, ObjRef ref) {
  PickState& pick = app.pick;
  // The erase mark is drawn over the old candidate, which is then drawn plainly in its own style
  // before the highlight moves.
  Unhighlight(app, pick.CurrentCandidate);
  DrawPlain(app, pick.CurrentCandidate);
  pick.CurrentCandidate = ref;
  Highlight(app, ref);
  ShowCandidateText(app, ref);
}

// The next position up (-1) or down (+1), wrapping, that is not excluded.
Int16 StepPosition(const PickState& pick, int direction) {
  // Makes at most count tries. With count 4 at position 4 going down, 5 wraps to 1. If every other
  // entry is excluded, the loop ends back where it started. From position 0 (current not listed),
  // going down gives 1 and going up gives count.
  Int16 position = CandidatePosition(pick);
  for (Int16 tries = 0; tries < pick.count; ++tries) {
    position = static_cast<Int16>(position + direction);
    if (position < 1) position = pick.count;
    if (position > pick.count) position = 1;
    if (!Excluded(pick, pick.Candidates[static_cast<std::size_t>(position)])) break;
  }
  return position;
}

void DrawCrossWithLabel(const DrawContext& dc, ObjRef ref, Int16 colour) {
  DrawWithOverrides(dc, ref, kCrossMarker, colour);
  DrawLabel(dc, ref, colour);
}

// The offered object as a cross with its label; the pending free point of
// mode 28 as a small circle.
void DrawOfferMark(App& app, ObjRef ref, Int16 offered, Int16 pending) {
  const DrawContext dc = DrawContextOf(app);
  // Mode rows that mark a pending point draw only the small circle, with no label.
  if (CurrentModeRow(app).marks_pending_point) {
    DrawWithOverrides(dc, ref, kCircleMarker, pending);
  } else {
    DrawCrossWithLabel(dc, ref, offered);
  }
}

// While the number dialog waits, the canvas must not answer the slot.
bool WaitingForNumber(const App& app) { return WindowShown(app, NonModalWindow::LMSelNum); }

}  // namespace

void ClearCandidateText(App& app) { app.platform.SetStatusPanel(kCandidatePanel, ""); }

std::string CandidateText(const FigureStore& store, ObjRef ref) {
  // Indexed by kind, so kind 0 takes the first text; any kind outside 0..kCircleKind gives an
  // empty text.
  static constexpr const char* kTexts[] = {
      TEXT_NOOP("Status", "変数%1"), TEXT_NOOP("Status", "点%1"), TEXT_NOOP("Status", "直線%1"),
      TEXT_NOOP("Status", "円%1")};
  if (ref.kind < 0 || ref.kind > kCircleKind) return "";
  return WithArgs(TranslateMarked("Status", kTexts[ref.kind]), {TrimRight(ObjName(store, ref))});
}

void RequestPick(App& app, Int16 kind) {
  // Kinds that are multiples of 100 (0, 100, 200) open the number dialog and offer no candidates.
  if (kind % 100 == 0) {
    SelNumSet(app);
    return;
  }
  // The exclusion table must be built before OfferCandidates reads it to choose the first entry.
  BuildExclusion(app, kind);
  OfferEveryObjectOf(app, kind);
  OfferCandidates(app);
}

void RequestVertex(App& app) {
  PickState& pick = app.pick;
  pick.excluded.assign(static_cast<std::size_t>(ObjectCount(app.store, kPointKind)) + 1, 0);
  ExcludeByVisibility(app, kPointKind);
  const CommandInProgress& command = app.command;
  // Vertices 1 to VertexCount-1 are already taken. With VertexCount 3, vertices 1 and 2 are
  // excluded. Entries beyond PolygonVertices are skipped.
  for (Int16 k = 1; k < command.VertexCount; ++k) {
    if (static_cast<std::size_t>(k) < command.PolygonVertices.size()) {
      Exclude(pick, command.PolygonVertices[static_cast<std::size_t>(k)]);
    }
  }
  OfferEveryObjectOf(app, kPointKind);
  OfferCandidates(app);
}

void RequestDragPoint(App& app) {
  PickState& pick = app.pick;
  pick.Candidates.fill(ObjRef{});
  pick.count = 0;
  for (Int16 i = 1; i <= ObjectCount(app.store, kPointKind); ++i) {
    // Only independent, visible points are listed, so the exclusion table is left all clear.
    // Unlike OfferEveryObjectOf, entry 1 stays empty when no point qualifies.
    if (app.store.objects.Point(i).Independent != kTrue || IsHidden(app.store, ObjRef{kPointKind, i})) continue;
    pick.Candidates[static_cast<std::size_t>(++pick.count)] = ObjRef{kPointKind, i};
  }
  pick.excluded.assign(static_cast<std::size_t>(ObjectCount(app.store, kPointKind)) + 1, 0);
  pick.CurrentCandidate = pick.Candidates[1];
  ShowCandidateText(app, pick.CurrentCandidate);
  if (pick.count > 0) {
    Highlight(app, pick.CurrentCandidate);
  } else {
    EndChoice(app);
  }
}

Nearest NearestCandidate(const App& app, double x, double y) {
  const PickState& pick = app.pick;
  Nearest best;
  double best_distance = kFarAway;
  for (Int16 i = 1; i <= pick.count; ++i) {
    const ObjRef ref = pick.Candidates[static_cast<std::size_t>(i)];
    // Objects whose Chk is 0 are not offered to a press.
    if (Excluded(pick, ref) || app.store.objects.Chk(ref) == 0) continue;
    const double d = DistanceTo(app.store, ref, x, y);
    // A strict comparison, so on equal distances the earlier position wins.
    if (d < best_distance) {
      best = Nearest{ref, i};
      best_distance = d;
    }
  }
  return best;
}

Int16 CandidatePosition(const PickState& pick) {
  for (Int16 i = 1; i <= pick.count; ++i) {
    // Kind and index must both match.
    if (pick.Candidates[static_cast<std::size_t>(i)] == pick.CurrentCandidate) return i;
  }
  return 0;
}

void PickAt(App& app, double x, double y) {
  if (WaitingForNumber(app)) return;
  PickState& pick = app.pick;
  // Rebuilt from the current kind, because the figure may have changed since the offer.
  BuildExclusion(app, pick.CurrentCandidate.kind);
  const Nearest nearest = NearestCandidate(app, x, y);
  // Nothing valid is offered: the highlight stays where it is.
  if (nearest.position == 0) return;
  // A press nearest the object already highlighted confirms it. Any other press only moves the
  // highlight.
  if (nearest.ref.index == pick.CurrentCandidate.index) {
    // Stored before Confirm, so the receiver can read where the press was.
    pick.confirmed_at = Vec2{x, y};
    if (Confirm(app, false)) return;
  } else {
    MoveHighlightTo(app, nearest.ref);
  }
  SetPanelBevelByMode(app);
}

double PointerReach(const App& app) {
  const double pixels = app.pointer == Pointer::kTouch ? kTouchReachPixels : kMouseReachPixels;
  // Pixels times dp. With dp 0.01, the mouse reaches 0.08 world units and a touch reaches 0.2.
  return pixels * app.view.dp;
}

// With direct manipulation a press takes what lies within reach at once; a
// press farther off only moves the highlight to the nearest offer.
void PressToPick(App& app, double x, double y) {
  // Without direct manipulation, or while the number dialog waits, PickAt handles the press; in
  // the second case it returns at once.
  if (!app.direct || WaitingForNumber(app)) {
    PickAt(app, x, y);
    return;
  }
  BuildExclusion(app, app.pick.CurrentCandidate.kind);
  const Nearest nearest = NearestCandidate(app, x, y);
  if (nearest.position == 0) return;
  const bool highlighted = nearest.ref.index == app.pick.CurrentCandidate.index;
  // Farther than the reach, a press never confirms. At most it moves the highlight.
  if (DistanceTo(app.store, nearest.ref, x, y) > PointerReach(app)) {
    if (!highlighted) MoveHighlightTo(app, nearest.ref);
    SetPanelBevelByMode(app);
    return;
  }
  // PickAt moves the highlight onto an object before it can take it.
  if (!highlighted) PickAt(app, x, y);
  // This call confirms, since the object is highlighted by now.
  PickAt(app, x, y);
}

ObjRef VisiblePointAt(const App& app, double x, double y, bool draggable) {
  ObjRef best{kPointKind, 0};
  double best_distance = PointerReach(app);
  for (Int16 i = 1; i <= ObjectCount(app.store, kPointKind); ++i) {
    const ObjRef ref{kPointKind, i};
    const GeoPoint& point = app.store.objects.Point(i);
    // draggable chooses points whose Independent is kTrue; otherwise it chooses the rest. Invalid
    // and hidden points are skipped.
    if ((point.Independent == kTrue) != draggable || point.chk == 0 || IsHidden(app.store, ref)) continue;
    const double d = DistanceTo(app.store, ref, x, y);
    // The first point counts at exactly the reach. Later points must be strictly nearer, so on
    // equal distances the lower index wins.
    if (d <= best_distance && (best.index == 0 || d < best_distance)) {
      best = ref;
      best_distance = d;
    }
  }
  return best;
}

void PickKey(App& app, int key) {
  if (WaitingForNumber(app)) {
    // Escape cancels the command at this input as at any other.
    if (key == kKeyEscape) PressNumberCancel(app);
    return;
  }
  PickState& pick = app.pick;
  BuildExclusion(app, pick.CurrentCandidate.kind);
  switch (key) {
    case kKeyEnter:
      Unhighlight(app, pick.CurrentCandidate);
      // Reloads the highlight from its list entry. Position 0 reads entry 0, which is never filled
      // and so holds an empty reference.
      pick.CurrentCandidate = pick.Candidates[static_cast<std::size_t>(CandidatePosition(pick))];
      // Enter has no press location.
      pick.confirmed_at.reset();
      if (Confirm(app, true)) return;
      break;
    case kKeyUp:
    case kKeyDown: {
      // With nothing offered, the arrows do nothing.
      if (pick.count == 0) break;
      const Int16 position = StepPosition(pick, key == kKeyUp ? -1 : 1);
      MoveHighlightTo(app, pick.Candidates[static_cast<std::size_t>(position)]);
      break;
    }
    case kKeyEscape: {
      Unhighlight(app, pick.CurrentCandidate);
      // Index 0 goes to every receiver below as the answer "nothing chosen".
      pick.CurrentCandidate.index = 0;
      ClearCandidateText(app);
      const Picks picks = CurrentModeRow(app).picks;
      // During step inputs the flow carries on by itself, so the panel bevel is left alone.
      if (picks == Picks::kStepInputs) {
        if (PickingPolygonVertices(app)) {
          AcceptVertex(app, pick.CurrentCandidate);
        } else {
          AcceptInput(app, pick.CurrentCandidate);
        }
        return;
      }
      if (picks == Picks::kPointToDrag) EndChoice(app);
      if (SettingLocus(app)) {
        FinishLocusSetting(app, pick.CurrentCandidate);
        return;
      }
      if (EditingObject(app)) {
        FinishObjectEdit(app, pick.CurrentCandidate);
        return;
      }
      break;
    }
    default:
      break;
  }
  SetPanelBevelByMode(app);
}

// Highlight and Unhighlight draw the same mark; only the colour differs, and kEraseColor removes
// it.
void Highlight(App& app, ObjRef ref) { DrawOfferMark(app, ref, kOfferedColour, kPendingColour); }

void Unhighlight(App& app, ObjRef ref) { DrawOfferMark(app, ref, kEraseColor, kEraseColor); }

void MarkChosen(App& app, ObjRef ref) { DrawCrossWithLabel(DrawContextOf(app), ref, kChosenColour); }

// A small circle on every offered entry, not only the highlighted one; Confirm uses kEraseColor
// here to clear them when a drag starts.
void MarkCandidates(App& app, Int16 colour) {
  const DrawContext dc = DrawContextOf(app);
  for (Int16 i = 1; i <= app.pick.count; ++i) {
    DrawWithOverrides(dc, app.pick.Candidates[static_cast<std::size_t>(i)], kCircleMarker, colour);
  }
}

}  // namespace zuzever
