#pragma once
// "新規作成" and its confirmation "新規作図の確認", which does not block the
// main window: its buttons come back here.
namespace zuzever {

struct App;

enum class ConfirmButton { kYes, kSave, kCancel };

// A figure with points asks first; an empty one starts afresh at once.
void NewFigure(App& app);
// The window's close button is kCancel. kSave hides the confirmation and
// saves as "上書き保存" does.
void PressConfirm(App& app, ConfirmButton button);

}  // namespace zuzever
