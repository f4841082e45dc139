/*
 * Writes the caption as kCaptionPrefix plus the file-name part of the current file. It sets the
 * mode, file and locus panels, then the prompt and the menu check marks; the candidate panel is
 * left to picking.
 */
#include "interaction/status_line.h"

#include "interaction/app.h"
#include "interaction/menu_state.h"
#include "interaction/prompt.h"
#include "model/interface_text.h"
#include "model/text_functions.h"

namespace zuzever {

void RefreshStatus(App& app) {
  const std::string file = FileNamePart(app.CurrentFile);
  app.platform.SetCaption(kCaptionPrefix + file);
  app.platform.SetStatusPanel(kModePanel, ModeName(app, CurrentMode(app)));
  app.platform.SetStatusPanel(kFilePanel, file);
  app.platform.SetStatusPanel(
      kLocusPanel, app.locus.LocusSW != 0 ? Translate("Status", "軌") : Translate("Status", "×軌"));
  ShowPrompt(app);
  SetMenuCheckMarks(app);
}

}  // namespace zuzever
