#pragma once
// The zoom commands and the canvas size change: each lays the world over
// the canvas again and redraws the whole figure.
namespace zuzever {

struct App;

constexpr double kZoomLimit = 0.0001;  // smallest dp
inline constexpr const char* kZoomLimitMessage = "そろそろ限界ですので,元の画面に戻します";

void ZoomDefault(App& app);  // "標準に戻す"
void ZoomIn(App& app);       // "* 2"
void ZoomOut(App& app);      // "/ 2"
void CanvasSizeChanged(App& app);

}  // namespace zuzever
