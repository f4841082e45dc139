#pragma once
// "作図データの分析": the figure data report in the report window.
namespace zuzever {

struct App;

void ShowFigureReport(App& app);

}  // namespace zuzever
