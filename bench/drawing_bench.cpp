// Drawing speed on a window-sized canvas: loading the fullest figure
// (30 objects of each kind, 60 steps) from its file, its full redraw, one
// drag step, the undo and redo of a change, and the redraw of stored locus
// records, 10,000 of each kind and fewer: again in the same view, where the
// traces come from the canvas layers, and after a zoom, which draws every
// record anew. Those marked "ratio" run on a screen of 1 and of 2 device
// pixels per pixel.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "files/construction_file.h"
#include "fullest_figure.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "interaction/history.h"
#include "interaction/redraw.h"
#include "platform/headless_platform.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/scaled_image_canvas.h"
#include "shell/file_commands.h"
#include "shell/view_commands.h"
#include "view/locus.h"

namespace zuzever {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

void EnsureQt() {
  static const std::unique_ptr<QGuiApplication> gui = EnsureGuiApplication();
}

// Traces of the figure's objects shifted a little each time, as a drag
// leaves them.
void FillLocus(App& app, int records) {
  LocusStore& locus = app.locus;
  locus.points.resize(static_cast<std::size_t>(records) + 1);
  locus.lines.resize(static_cast<std::size_t>(records) + 1);
  locus.circles.resize(static_cast<std::size_t>(records) + 1);
  for (int r = 1; r <= records; ++r) {
    const auto i = static_cast<Int16>((r - 1) % kFullestCount + 1);
    const double shift = 0.01 * (r / kFullestCount);
    GeoPoint p = app.store.objects.Point(i);
    p.X += shift;
    GeoLine l = app.store.objects.Line(i);
    l.X1 += shift;
    l.X2 += shift;
    GeoCircle c = app.store.objects.Circle(i);
    c.CX += shift;
    locus.points[r] = p;
    locus.lines[r] = l;
    locus.circles[r] = c;
    locus.points[r].Color = p.LocusColor;
    locus.lines[r].Color = l.LocusColor;
    locus.circles[r].Color = c.LocusColor;
  }
  const auto count = static_cast<Int16>(records);
  locus.counts[kPointKind] = locus.counts[kLineKind] = locus.counts[kCircleKind] = count;
}

struct Scene {
  explicit Scene(double ratio = 1)
      : screen(kWidth, kHeight, ratio), platform(screen.canvas()), app(platform) {
    BuildFullestFigure(app);
    RedrawAll(app);
  }
  ScaledImageCanvas screen;
  HeadlessPlatform platform;
  App app;
};

// The device pixel ratio a benchmark runs at, its argument named "ratio".
double RatioOf(const benchmark::State& state, int argument) {
  return static_cast<double>(state.range(argument));
}

// As the load command does it: read, evaluate, draw.
void BM_LoadFullestFile(benchmark::State& state) {
  EnsureQt();
  Scene scene;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zuzever-bench-" + std::to_string(::getpid()) + ".dat"))
                               .string();
  Int16 data_type = 1;
  if (!WriteConstructionFile(scene.app.store, path, data_type).ok) {
    state.SkipWithError("cannot write the figure file");
    return;
  }
  for (auto _ : state) {
    if (!LoadFigure(scene.app, path).ok) state.SkipWithError("cannot load the figure file");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFullestFile)->Unit(benchmark::kMillisecond);

// A redraw of the figure as it is, which changes no pixel; and ("wiped":1)
// one after the canvas was cleared, in which every shape is new.
void BM_FullRedraw(benchmark::State& state) {
  EnsureQt();
  Scene scene;
  const bool wiped = state.range(0) != 0;
  for (auto _ : state) {
    if (wiped) scene.app.canvas.Clear();
    RedrawAll(scene.app);
  }
}
BENCHMARK(BM_FullRedraw)->ArgName("wiped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One mouse move with the left button held in mode 6, through the event
// entry point, loci on: analysis, snapshot, trace, move, incremental redraw;
// with direct manipulation ("direct":1) a full redraw after it.
void BM_DragStep(benchmark::State& state) {
  EnsureQt();
  Scene scene(RatioOf(state, 0));
  App& app = scene.app;
  app.direct = state.range(1) != 0;
  app.locus.LocusSW = kTrue;
  PushMode(app, kModeDeform);
  app.drag.MovingPoint = 8;
  double t = 0;
  for (auto _ : state) {
    t += 0.05;
    CanvasMove(app, static_cast<float>(-15 + std::sin(t)), static_cast<float>(-15 + std::cos(t)),
               kLeftButton);
  }
}
BENCHMARK(BM_DragStep)
    ->ArgNames({"ratio", "direct"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The fullest figure with one recorded change, a moved point, to go back
// and forth over.
void RecordMovedPoint(App& app) {
  RestartHistory(app, true);
  app.store.objects.Point(8).X += 1;
  FigureChanged(app);
  RecordChange(app);
}

// "元に戻す" of the fullest figure: the figure before the change back in
// place, and the full redraw.
void BM_Undo(benchmark::State& state) {
  EnsureQt();
  Scene scene;
  RecordMovedPoint(scene.app);
  for (auto _ : state) {
    UndoChange(scene.app);
    state.PauseTiming();
    RedoChange(scene.app);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

void BM_Redo(benchmark::State& state) {
  EnsureQt();
  Scene scene;
  RecordMovedPoint(scene.app);
  for (auto _ : state) {
    state.PauseTiming();
    UndoChange(scene.app);
    state.ResumeTiming();
    RedoChange(scene.app);
  }
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);

// Repeated in the same view, as after an undo, a zoom back or a dialog.
void BM_LocusRedraw(benchmark::State& state) {
  EnsureQt();
  Scene scene;
  FillLocus(scene.app, static_cast<int>(state.range(0)));
  LocusRedraw(DrawContextOf(scene.app), scene.app.locus);
  for (auto _ : state) LocusRedraw(DrawContextOf(scene.app), scene.app.locus);
}
BENCHMARK(BM_LocusRedraw)->Arg(10000)->Arg(3000)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FullRedrawWithLocus(benchmark::State& state) {
  EnsureQt();
  Scene scene(RatioOf(state, 1));
  FillLocus(scene.app, static_cast<int>(state.range(0)));
  RedrawAll(scene.app);
  for (auto _ : state) RedrawAll(scene.app);
}
BENCHMARK(BM_FullRedrawWithLocus)
    ->ArgNames({"", "ratio"})
    ->ArgsProduct({{10000, 3000}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// Zooming out and in by turns: every redraw is in a new view, so every
// record is drawn again.
void BM_ZoomRedrawWithLocus(benchmark::State& state) {
  EnsureQt();
  Scene scene(RatioOf(state, 1));
  FillLocus(scene.app, static_cast<int>(state.range(0)));
  bool out = true;
  for (auto _ : state) {
    if (out) {
      ZoomOut(scene.app);
    } else {
      ZoomIn(scene.app);
    }
    out = !out;
  }
}
BENCHMARK(BM_ZoomRedrawWithLocus)
    ->ArgNames({"", "ratio"})
    ->ArgsProduct({{10000, 3000}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuzever
