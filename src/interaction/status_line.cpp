#include "interaction/status_line.h"

#include "interaction/app.h"
#include "interaction/menu_state.h"
#include "model/text_functions.h"

namespace zuzever {

void RefreshStatus(App& app) {
  const std::string file = FileNamePart(app.CurrentFile);
  app.platform.SetCaption(kCaptionPrefix + file);
  app.platform.SetStatusPanel(kModePanel, ModeName(app, CurrentMode(app)));
  app.platform.SetStatusPanel(kFilePanel, file);
  app.platform.SetStatusPanel(kLocusPanel, app.locus.LocusSW != 0 ? "軌" : "×軌");
  SetMenuCheckMarks(app);
}

}  // namespace zuzever
