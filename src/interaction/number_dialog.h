#pragma once
// The number dialog "数値の選択": choose one of the figure's numbers from a
// list, or type a new one. It does not block the main window; its buttons
// come back here and hand the result to the command flow.
#include <string>
#include <vector>

#include "model/records.h"

namespace zuzever {

struct App;

enum class NumberDialogPart { kList, kNew };

struct NumberDialogState {
  NumberDialogPart part = NumberDialogPart::kList;
  std::vector<std::string> lines;  // NumList, one per number in index order
  int selected = 0;                // the selected line from 1; 0 for none
  std::string Text1;
  std::string Label3;  // the value that a new number would get
  std::string wanted;  // the input it is asked for: "回転角"
};

// What the number window shows.
const NumberDialogState& NumberDialog(const App& app);

// Fills the list, chooses the part by the pending step's code and shows the
// dialog.
void SelNumSet(App& app);
// The line of number i in the list.
std::string NumberListLine(const App& app, Int16 i);

void ShowListPart(App& app);     // Command1
void ShowNewNumberPart(App& app);  // NewNum
void SetText1(App& app, const std::string& text);
void SelectListLine(App& app, int line);

void PressNumberOK(App& app);       // Cmd_OK, Enter in the list, a double click
void PressNumberCancel(App& app);   // Cmd_Cancel, NewNumCancel, the close button
void PressNewNumberOK(App& app);    // NewNumOK, Enter in Text1

}  // namespace zuzever
