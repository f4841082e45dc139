#pragma once
// "軌跡" > "設定": an object of one kind is picked, then its locus colour is
// chosen. Mode 11 stays under the picking until the colour is chosen.
#include "model/records.h"

namespace zuzever {

struct App;

void StartLocusSetting(App& app, Int16 kind);
// Picking has ended with `ref` confirmed, or index 0 when given up.
void FinishLocusSetting(App& app, ObjRef ref);
// Mode 11 is on top: picking for it has just ended.
bool SettingLocus(const App& app);

}  // namespace zuzever
