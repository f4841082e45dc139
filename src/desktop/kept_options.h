#pragma once
// The option settings of the desktop program between runs, beside the
// window's place. A first run, and a setting never stored, keep the
// values of start-up.
class QSettings;

namespace zuzever {

struct App;

void RestoreOptions(App& app, const QSettings& settings);
void KeepOptions(const App& app, QSettings& settings);

}  // namespace zuzever
