/*
 * Carries out the object edits: delete, hide, show, rename and recolour. StartObjectEdit edits a
 * valid edit target of the asked kind at once; otherwise it ends any pending command, pushes mode
 * 10 and then mode 13 and requests a pick, keeping the edit in app.edit. When picking ends,
 * FinishObjectEdit pops the kByChoice mode on top and applies app.edit to the chosen object, or to
 * nothing when the choice was given up. Numbers are not picked on the canvas but named by their
 * row in the number list. An edit that changes the figure calls FigureChanged, and each entry
 * point ends with a full redraw.
 */
#include "interaction/object_edit.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "files/construction_file_writer.h"
#include "geometry/figure_removal.h"
#include "geometry/measured_names.h"
#include "geometry/object_descriptions.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/mode_table.h"
#include "interaction/object_list.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "model/fixed_text.h"
#include "model/interface_text.h"
#include "model/text_functions.h"

namespace zuzever {

namespace {

// These indices follow the order of the labels given to QuestionBox: 0 deletes everything, 1
// cancels.
enum DeleteButton : std::size_t { kDeleteAll, kKeep };

// Indexed by kind 1..3.
constexpr std::array<const char*, kCircleKind + 1> kNoneShown = {
    "", TEXT_NOOP("Message", "表示されている点がありません。"),
    TEXT_NOOP("Message", "表示されている直線がありません。"),
    TEXT_NOOP("Message", "表示されている円がありません。")};
// Index 0 is empty because the kinds asked for start at 1.
constexpr std::array<const char*, kCircleKind + 1> kNoneHidden = {
    "", TEXT_NOOP("Message", "隠れている点はありません。"),
    TEXT_NOOP("Message", "隠れている直線はありません。"),
    TEXT_NOOP("Message", "隠れている円はありません。")};

// The hidden count is everything minus the visible ones: 5 lines with 3 visible offer 2 to kShow
// and 3 to the other edits.
Int16 OfferedCount(const FigureStore& store, Int16 kind, bool hidden) {
  const Int16 visible = VisibleCount(store, kind);
  return hidden ? static_cast<Int16>(ObjectCount(store, kind) - visible) : visible;
}

// Deletes `ref` with everything built on it, after asking when more goes.
void DeleteObject(App& app, ObjRef ref) {
  const Removal removal = RemovalOf(app.store, ref);
  // The object itself is not counted: a removal of 4 objects asks about 3 others, and a removal of
  // the object alone goes ahead without asking.
  const int others = removal.ObjectCount() - 1;
  if (others > 0) {
    const std::string question = WithArgs(
        Translate("Question", "%1を削除すると,それを元にしたほかの%2個の点・直線・円・数値も削除されます。"),
        {CandidateText(app.store, ref), std::to_string(others)});
    const std::size_t button = app.platform.QuestionBox(
        question, {Translate("Question", "削除する(&D)"), Translate("Question", "キャンセル(&C)")});
    // Any button but the first leaves the figure untouched.
    if (button != kDeleteAll) return;
  }
  ApplyRemoval(app.store, removal);
  // Cleared so that a drag does not go on with a point index from before the removal.
  app.drag.MovingPoint = 0;
  FigureChanged(app);
}

void Hide(App& app, ObjRef ref) {
  Int16* colour = ColorOf(app.store, ref);
  // An object already hidden is left alone, so its saved colour is not overwritten with the hidden
  // colour.
  if (colour == nullptr || *colour == kHiddenColor) return;
  *ShownColorOf(app.store, ref) = *colour;
  *colour = kHiddenColor;
  FigureChanged(app);
}

// A hidden object read from a file has no colour to go back to.
void Show(App& app, ObjRef ref) {
  Int16* colour = ColorOf(app.store, ref);
  if (colour == nullptr || *colour != kHiddenColor) return;
  Int16& shown = *ShownColorOf(app.store, ref);
  *colour = shown != kHiddenColor ? shown : kDefaultColor;
  // The saved slot goes back to kHiddenColor, which here means that no colour is saved.
  shown = kHiddenColor;
  FigureChanged(app);
}

void Recolour(App& app, ObjRef ref) {
  Int16* colour = ColorOf(app.store, ref);
  if (colour == nullptr) return;
  const auto chosen = app.platform.ChooseColour(*colour, ColourUse::kObject);
  // A cancelled chooser, or the colour it already had, changes nothing and does not mark the
  // figure changed.
  if (!chosen || *chosen == *colour) return;
  *colour = static_cast<Int16>(*chosen);
  FigureChanged(app);
}

// The first character of `name` that the figure file cannot keep in the
// name of `ref`, or empty.
std::string FirstUnstorableCharacter(ObjRef ref, std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    // The name is walked by character rather than by byte, so a multi-byte character is reported
    // whole.
    const std::size_t next = NextCharStart(name, at);
    const std::string_view character = name.substr(at, next - at);
    // The file joins a number's name and formula with "@".
    if (!StorageProblem(character).empty() || (ref.kind == kNumberKind && character == "@")) {
      // A line break is reported by the word for it, since the character itself would not show in
      // the message.
      return character == "\r" || character == "\n" ? Translate("Message", "改行") : std::string(character);
    }
    at = next;
  }
  return {};
}

// Why `name` cannot be the name of `ref`, or empty.
std::string NameRefusal(const FigureStore& store, ObjRef ref, const std::string& name) {
  // The checks run in order (empty, too long, unstorable character, already used) and only the
  // first failure is reported; the length is counted in characters, not bytes.
  if (name.empty()) return Translate("Message", "名前が空です。");
  const int width = ref.kind == kNumberKind ? kNumberNameWidth : kObjectNameWidth;
  if (CharCount(name) > width) {
    return WithArgs(Translate("Message", "名前は%1文字までです。"), {std::to_string(width)});
  }
  if (const std::string unstorable = FirstUnstorableCharacter(ref, name); !unstorable.empty()) {
    return WithArgs(Translate("Message", "「%1」は作図ファイルに書けないので,名前に使えません。"), {unstorable});
  }
  // Only names of the same kind clash, and the object's own index is skipped, so keeping a name
  // never counts as a duplicate.
  for (Int16 i = 1; i <= ObjectCount(store, ref.kind); ++i) {
    if (i != ref.index && ObjName(store, ObjRef{ref.kind, i}) == name) {
      return WithArgs(Translate("Message", "「%1」という名前の%2はすでにあります。"),
                      {name, KindWord(ref.kind)});
    }
  }
  return {};
}

// The names of measured numbers, of formulas and of lines through two
// points are made from their inputs' names at every step.
bool NameFollowsInputs(const FigureStore& store, ObjRef ref) {
  for (Int16 i = 1; i <= store.LMCT; ++i) {
    // Only output slot 1 of a step is looked at, and StepLabel decides whether that step names it.
    if (store.Step(i).Outputs[1] == ref && StepLabel(store, i)) return true;
  }
  return false;
}

void Rename(App& app, ObjRef ref) {
  FigureStore& store = app.store;
  // Refused before any input box opens.
  if (NameFollowsInputs(store, ref)) {
    app.platform.MessageBox(Translate(
        "Message", "この名前は元になったものの名前から決まります。元のものの名前を変えてください。"));
    return;
  }
  const std::string current = Trim(ObjName(store, ref));
  // A refused name comes back in the box, to be corrected rather than
  // typed again.
  std::string offered = current;
  std::string name;
  while (true) {
    const auto typed = app.platform.InputBox(Translate("InputBox", "新しい名前を入力してください"),
                                             Translate("InputBox", "名前の変更"), offered);
    if (!typed) return;
    name = Trim(*typed);
    // Typing the current name, or only blanks around it, ends quietly without a change.
    if (name == current) return;
    const std::string refusal = NameRefusal(store, ref, name);
    if (refusal.empty()) break;
    app.platform.MessageBox(refusal);
    // The untrimmed text is offered again, so the user sees exactly what was refused.
    offered = *typed;
  }
  SetObjName(store, ref, name);
  // Names made from this object's name are rebuilt after it changes.
  NameMeasuredObjects(store);
  FigureChanged(app);
}

void Apply(App& app, ObjectEdit edit, ObjRef ref) {
  switch (edit) {
    case ObjectEdit::kDelete: DeleteObject(app, ref); break;
    case ObjectEdit::kHide: Hide(app, ref); break;
    case ObjectEdit::kShow: Show(app, ref); break;
    case ObjectEdit::kRename: Rename(app, ref); break;
    case ObjectEdit::kColour: Recolour(app, ref); break;
  }
}

// A dialog about `ref` may open: the whole figure stays on the canvas
// meanwhile, with `ref` marked, rather than what the choice left of it.
void ApplyShowingObject(App& app, ObjectEdit edit, ObjRef ref) {
  // ShowListedObject acts only in mode 2; in any other mode the edit is applied with nothing
  // redrawn first.
  ShowListedObject(app, ref);
  Apply(app, edit, ref);
}

// The number named by its row in the number list, or nothing after saying
// that there is none.
std::optional<ObjRef> AskNumber(App& app, const char* title) {
  if (app.store.NumOfObj[kNumberKind] <= 0) {
    app.platform.MessageBox(Translate("Message", "数値がありません。"));
    return std::nullopt;
  }
  const auto typed = app.platform.InputBox(
      Translate("InputBox", "数値の一覧で,その数値の行の頭にある番号を入力してください"),
      TranslateMarked("InputBox", title), "");
  if (!typed) return std::nullopt;
  // The row is the leading value cut to an integer, so "3.7" names row 3; the negated test also
  // refuses a NaN.
  const double row = std::trunc(LeadingValue(*typed));
  if (!(row >= 1 && row <= ObjectCount(app.store, kNumberKind))) {
    app.platform.MessageBox(Translate("Message", "その番号の数値はありません。"));
    return std::nullopt;
  }
  return ObjRef{kNumberKind, static_cast<Int16>(row)};
}

bool IsTarget(const App& app, Int16 kind) {
  const ObjRef target = app.edit_target;
  // A target of another kind, or with an index outside 1..count, does not count, and the user is
  // asked instead.
  return target.kind == kind && target.index >= 1 && target.index <= ObjectCount(app.store, kind);
}

void EditNumber(App& app, ObjectEdit edit, const char* title) {
  if (IsTarget(app, kNumberKind)) {
    EditObjectNow(app, edit, app.edit_target);
    return;
  }
  // A pending command is ended before the boxes open, so its modes are not left under them.
  EndPendingCommand(app);
  if (const auto ref = AskNumber(app, title)) Apply(app, edit, *ref);
  RedrawAll(app);
}

}  // namespace

void StartObjectEdit(App& app, ObjectEdit edit, Int16 kind) {
  if (IsTarget(app, kind)) {
    EditObjectNow(app, edit, app.edit_target);
    return;
  }
  EndPendingCommand(app);
  // Only kShow offers the hidden objects; every other edit offers the shown ones.
  const bool hidden = edit == ObjectEdit::kShow;
  if (OfferedCount(app.store, kind, hidden) <= 0) {
    const auto& texts = hidden ? kNoneHidden : kNoneShown;
    // The kind indexes the message tables, so it must be 1..3 as the header requires.
    app.platform.MessageBox(TranslateMarked("Message", texts[static_cast<std::size_t>(kind)]));
    return;
  }
  app.edit = edit;
  // Mode 10 stays under mode 13 while picking runs; EditOffersHidden recognises that pair, and
  // FinishObjectEdit later pops mode 10.
  EnterMode(app, kModeEdit);
  EnterMode(app, kModeSelect);
  RequestPick(app, kind);
}

void EditObjectNow(App& app, ObjectEdit edit, ObjRef ref) {
  // A reference outside the number to circle kinds, or past the objects of its kind, is ignored
  // before anything is ended or redrawn.
  if (ref.kind < kNumberKind || ref.kind > kCircleKind) return;
  if (ref.index < 1 || ref.index > ObjectCount(app.store, ref.kind)) return;
  EndPendingCommand(app);
  ApplyShowingObject(app, edit, ref);
  RedrawAll(app);
}

bool EditingObject(const App& app) { return CurrentMode(app) == kModeEdit; }

std::optional<bool> EditOffersHidden(const App& app) {
  const ModeStack& modes = app.modes;
  // The test on top guards the read of the entry below, which would otherwise fall before entry 0.
  if (CurrentMode(app) != kModeSelect || modes.top < 1) return std::nullopt;
  if (modes.entries[static_cast<std::size_t>(modes.top - 1)] != kModeEdit) return std::nullopt;
  return app.edit == ObjectEdit::kShow;
}

void FinishObjectEdit(App& app, ObjRef ref) {
  EndMode(app, ModeEnd::kByChoice);
  // With index 0 the mode is still popped and the canvas redrawn, but no edit is applied.
  if (ref.index != 0) ApplyShowingObject(app, app.edit, ref);
  RedrawAll(app);
}

void DeleteNumber(App& app) { EditNumber(app, ObjectEdit::kDelete, TEXT_NOOP("InputBox", "数値の削除")); }

void RenameNumber(App& app) {
  EditNumber(app, ObjectEdit::kRename, TEXT_NOOP("InputBox", "数値の名前の変更"));
}

void ShowEveryObject(App& app) {
  EndPendingCommand(app);
  // Numbers are not visited; Show skips objects already shown, and each one shown calls
  // FigureChanged by itself.
  for (Int16 kind = kPointKind; kind <= kCircleKind; ++kind) {
    for (Int16 i = 1; i <= ObjectCount(app.store, kind); ++i) Show(app, ObjRef{kind, i});
  }
  RedrawAll(app);
}

}  // namespace zuzever
