#pragma once
// Menu commands of the view: zoom, the axis, label and locus switches, the
// locus erase, and the canvas size change.
#include "model/interface_text.h"
#include "interaction/view_moves.h"
#include "model/records.h"
#include "view/draw_context.h"

namespace zuzever {

struct App;


void ZoomDefault(App& app);  // "標準に戻す"
void ZoomIn(App& app);       // "* 2"
void ZoomOut(App& app);      // "/ 2"
void ZoomFit(App& app);      // "全体を表示"
void CanvasSizeChanged(App& app);

// "座標軸の表示": turns the axis switch over and draws the grid at once.
void ToggleAxis(App& app);
// "文字表示": turns the label switch over; the canvas shows it at the next
// redraw.
void ToggleCharDisplay(App& app);
// "点を大きく表示": free and bound points as discs or single pixels, shown
// at once.
void ToggleLargePoints(App& app);
// "直接操作": presses take what they are near and drag points, or the
// two-stage choice.
void ToggleDirect(App& app);
// "オブジェクト一覧": the object list beside the canvas, where a window has
// room for it.
void ToggleObjectList(App& app);
void ShowObjectList(App& app, bool shown);
// "数値の位置": the number list moves to that corner at once.
void PlaceNumberList(App& app, NumberCorner corner);

// Menu "軌跡": "On", "Off" and "消去".
void SetLocusSwitch(App& app, Int16 on);
void ClearLocus(App& app);

}  // namespace zuzever
