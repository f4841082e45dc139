#pragma once
// The commands of a scenario file, each given the words after its command
// word; each returns why the line cannot be used, or nothing.
#include "scenario_args.h"
#include "scenario_session.h"

namespace zuzever::scenario {

// On the main window: menus, canvas, status bar, size, image.
ScenarioError Menu(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Press(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Move(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Release(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Wheel(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Pinch(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Pan(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Key(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Panel(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Resize(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Render(ScenarioSession& session, const ScenarioArgs& args);

// Replies queued for the modal dialogs, and the non-modal windows' buttons.
ScenarioError Answer(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError AnswerCancel(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError File(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError FileCancel(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Choose(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError NumberDialog(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError Confirm(ScenarioSession& session, const ScenarioArgs& args);
ScenarioError About(ScenarioSession& session, const ScenarioArgs& args);

ScenarioError Print(ScenarioSession& session, const ScenarioArgs& args);

}  // namespace zuzever::scenario
