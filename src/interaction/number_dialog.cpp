/*
 * Keeps the state of the number dialog and answers its buttons. SelNumSet fills one list line per
 * figure number, records the name of the wanted input and opens the list part or, when the last
 * step's construction asks for a new number, the new-number part with that construction's text.
 * Each button ends in Close, which closes the window and hands AcceptInput a number reference: the
 * selected line, 0 on cancel, or a number claimed from the typed value. SetText1 keeps Label3
 * showing the value the typed text would give.
 */
#include "interaction/number_dialog.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "geometry/construction_registry.h"
#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/prompt.h"
#include "interaction/redraw.h"
#include "interaction/windows.h"
#include "model/construction_list.h"
#include "model/fixed_text.h"
#include "model/number_chars.h"
#include "model/text_functions.h"
#include "view/number_list.h"

namespace zuzever {

namespace {

// The new-number button redraws before the command goes on, the others after.
void Close(App& app, Int16 index, bool redraw_first) {
  // The window is closed before the result goes to AcceptInput; redraw_first only moves RedrawAll
  // before or after that call.
  CloseWindow(app, NonModalWindow::LMSelNum);
  // Index 0 is what cancel and an empty selection hand on; a line number serves as the number
  // index because the lines are built in index order from 1.
  const ObjRef result{kNumberKind, index};
  if (redraw_first) RedrawAll(app);
  AcceptInput(app, result);
  if (!redraw_first) RedrawAll(app);
}

// Plain decimal with its 0 before the point and no leading blank: what the
// user typed, as the figure will hold it.
std::string PlainNumberText(double value) {
  std::array<char, 32> text{};
  const auto [end, error] = ToChars(text.data(), text.data() + text.size(), value);
  // When the conversion fails the text is "0".
  return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

// What Text1 holds as a number, also when typed in full-width digits.
double TypedValue(const App& app) { return LeadingValue(HalfWidthNumberText(app.numdlg.Text1)); }

}  // namespace

std::string NumberListLine(const App& app, Int16 i) {
  return NumberRowText(i, Trim(ObjName(app.store, ObjRef{kNumberKind, i})), app.store.objects.Number(i).Value,
                       app.settings.NumOfDigits);
}

const NumberDialogState& NumberDialog(const App& app) { return app.numdlg; }

void SelNumSet(App& app) {
  NumberDialogState& dialog = app.numdlg;
  dialog.lines.clear();
  const Int16 count = ObjectCount(app.store, kNumberKind);
  for (Int16 i = 1; i <= count; ++i) dialog.lines.push_back(NumberListLine(app, i));
  dialog.selected = 0;
  dialog.wanted = NextWantedInput(app).name;
  // Text1 is cleared first, so a step without new-number text leaves nothing typed from an earlier
  // opening.
  SetText1(app, "");
  // The step read is the one at index LMCT; no construction there, or one without new_number,
  // opens the list part.
  const Construction* construction = StepConstruction(app.store.Step(app.store.LMCT));
  if (construction != nullptr && construction->dialog.new_number) {
    SetText1(app, std::string(construction->dialog.text));
    ShowNewNumberPart(app);
  } else {
    ShowListPart(app);
  }
  OpenWindow(app, NonModalWindow::LMSelNum);
}

void ShowListPart(App& app) { app.numdlg.part = NumberDialogPart::kList; }

void ShowNewNumberPart(App& app) { app.numdlg.part = NumberDialogPart::kNew; }

void SetText1(App& app, const std::string& text) {
  app.numdlg.Text1 = text;
  app.numdlg.Label3 = PlainNumberText(TypedValue(app));
}

void SelectListLine(App& app, int line) {
  const int lines = static_cast<int>(app.numdlg.lines.size());
  // A line outside 1..size, such as 0 or size + 1, clears the selection to 0 rather than being
  // clamped.
  app.numdlg.selected = line >= 1 && line <= lines ? line : 0;
}

void PressNumberOK(App& app) {
  // Nothing happens once the window is hidden, so a late press cannot hand in a second result.
  if (!WindowShown(app, NonModalWindow::LMSelNum)) return;
  // With no line selected this passes index 0, exactly as cancel does.
  Close(app, static_cast<Int16>(app.numdlg.selected), false);
}

void PressNumberCancel(App& app) {
  if (!WindowShown(app, NonModalWindow::LMSelNum)) return;
  Close(app, 0, false);
}

void PressNewNumberOK(App& app) {
  if (!WindowShown(app, NonModalWindow::LMSelNum)) return;
  // Refused while the dialog stays open, so the user can take a listed one.
  if (!RoomForTypedNumber(app)) return;
  FigureStore& store = app.store;
  // The new number is independent, valid (chk true) and holds Text1 read again with full-width
  // digits allowed.
  const Int16 n = ClaimObject(store, kNumberKind);
  GeoNumber& number = store.objects.Number(n);
  number.Independent = kTrue;
  number.Value = TypedValue(app);
  number.chk = kTrue;
  FigureChanged(app);
  // FigureChanged comes before Close, and Close redraws before AcceptInput here.
  Close(app, n, true);
}

}  // namespace zuzever
