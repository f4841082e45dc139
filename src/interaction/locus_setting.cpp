/*
 * Sets a locus colour in two stages. The start ends any pending command, refuses with a message
 * when no object of the kind exists, and stacks mode 11 beneath a picking mode. When picking ends,
 * FinishLocusSetting pops the mode, asks for a colour and writes it into the picked record.
 */
#include "interaction/locus_setting.h"

#include <string>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/picking.h"
#include "interaction/redraw.h"
#include "interaction/mode_table.h"
#include "model/interface_text.h"

namespace zuzever {

namespace {

// The last argument is the result when ref has no drawn record; the caller checks it before
// writing.
Int16* LocusColorOf(FigureStore& store, ObjRef ref) {
  return WithDrawnRecord(store, ref, [](auto& record) { return &record.LocusColor; },
                         static_cast<Int16*>(nullptr));
}

std::string NoneToSetMessage(Int16 kind) {
  switch (kind) {
    case kPointKind:
      return Translate("Message", "軌跡を設定する点がありません。まず,それを作ってください。");
    case kLineKind:
      return Translate("Message", "軌跡を設定する直線がありません。まず,それを作ってください。");
    default:
      return Translate("Message", "軌跡を設定する円がありません。まず,それを作ってください。");
  }
}

}  // namespace

void StartLocusSetting(App& app, Int16 kind) {
  EndPendingCommand(app);
  if (app.store.NumOfObj[kind] <= 0) {
    app.platform.MessageBox(NoneToSetMessage(kind));
    return;
  }
  EnterMode(app, kModeLocus);
  EnterMode(app, kModeSelect);
  RequestPick(app, kind);
}

bool SettingLocus(const App& app) { return CurrentMode(app) == kModeLocus; }

void FinishLocusSetting(App& app, ObjRef ref) {
  // The mode ends before the dialog opens, and also when picking was given up.
  EndMode(app, ModeEnd::kByChoice);
  Int16* colour = LocusColorOf(app.store, ref);
  if (ref.index != 0 && colour != nullptr) {
    // Only a chosen colour that differs from the current one marks the figure changed, so
    // cancelling or keeping the colour changes nothing.
    if (const auto chosen = app.platform.ChooseColour(*colour, ColourUse::kLocus); chosen && *chosen != *colour) {
      *colour = static_cast<Int16>(*chosen);
      FigureChanged(app);
    }
  }
  RedrawAll(app);
}

}  // namespace zuzever
