#pragma once
// Unsaved changes are asked about before they are lost: before 終了, the
// window's close button and 例の読み込み.
namespace zuzever {

struct App;

// True when the caller may go on: the figure has nothing unsaved, the user
// saved it, or chose not to. "キャンセル" and a save that fails give false.
bool MayDiscardChanges(App& app);
// "終了" and the window's close button: the program ends, after the
// question when there is something to lose, and leaves no recovery copy.
void ExitCommand(App& app);

}  // namespace zuzever
