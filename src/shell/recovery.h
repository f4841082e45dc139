#pragma once
// Recovery copies: a figure with unsaved changes is also kept in the
// recovery folder, so that a crash or a killed program does not lose it.
#include <optional>
#include <string>

namespace zuzever {

struct App;

// $XDG_STATE_HOME/zuzever, else ~/.local/state/zuzever; empty when neither
// is known.
std::string DefaultRecoveryFolder();
// Keeps copies in `folder` from now on.
void UseRecoveryFolder(App& app, const std::string& folder);
// After each handled event: a figure with unsaved changes gets its copy,
// without the command that waits for input, once a drag has ended; a figure
// without unsaved changes has none.
void KeepRecoveryCopy(App& app);
// The bytes a recovery copy holds now: the figure as a save would hold
// it, while it has unsaved changes and no drag runs.
std::optional<std::string> RecoveryFigureBytes(App& app);

enum class LeftCopyAnswer { kRestored, kDiscard, kLater };
// Asks whether to restore one left copy, the figure of the file `name`
// ('' for a new figure), and restores it from `copy_path` when so. A copy
// that does not load is reported and kept for later.
LeftCopyAnswer OfferLeftCopy(App& app, const std::string& copy_path, const std::string& name);
// At start-up: each copy left by a program that did not end cleanly is
// offered back, newest first, until one is restored.
void OfferLeftCopies(App& app);
// The clean end: the copy goes.
void EndRecovery(App& app);

}  // namespace zuzever
