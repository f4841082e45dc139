#pragma once
// The canvas in words, for a screen reader: its name says the mode and the
// point or object in play, its description what the command waits for.
#include <string>

#include "model/records.h"

namespace zuzever {

struct App;
struct FigureStore;

struct CanvasDescription {
  std::string name;  // "選択(作図中): 点B (4, 0)"
  // What the change just recorded made ("点Dを作図しました: 三角形ABCの外心
  // (0, -0.5)"), then the prompt; either may be empty.
  std::string description;
};

CanvasDescription DescribeCanvas(const App& app);
// "点B (4, 0)": the kind and name, and where a point, line or circle is.
std::string ObjectWithPlace(const FigureStore& store, ObjRef ref, Int16 digits);

}  // namespace zuzever
