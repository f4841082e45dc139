// The core's speed where it runs without Qt, the same source built natively
// and as WebAssembly so that bench/wasm-vs-native.sh sets them side by side:
// start-up and the first loads of a figure on the player's canvas, then the
// full redraw of the fullest figure on a window-sized one. Texts are left
// out on both sides. Prints one "name milliseconds" a line.
//   core_timing FIGURE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fullest_figure.h"
#include "interaction/redraw.h"
#include "platform/headless_platform.h"
#include "raster/pixel_canvas.h"
#include "shell/file_commands.h"
#include "shell/start_up.h"
#include "shell/view_commands.h"

namespace zuzever {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayerWidth = 401;
constexpr int kPlayerHeight = 301;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;
constexpr int kSamples = 15;
constexpr auto kSampleLength = std::chrono::milliseconds(40);

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* name, double milliseconds) { std::printf("%s %.4f\n", name, milliseconds); }

// The median of samples of as many redraws as fill a sample's length,
// each after a clear, so that every shape is drawn.
double MedianRedraw(App& app) {
  std::vector<double> samples;
  for (int s = 0; s < kSamples; ++s) {
    const Clock::time_point start = Clock::now();
    int count = 0;
    do {
      app.canvas.Clear();
      RedrawAll(app);
      ++count;
    } while (Clock::now() - start < kSampleLength);
    samples.push_back(MillisecondsSince(start) / count);
  }
  std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
  return samples[kSamples / 2];
}

// An application on a pixel canvas of its own.
struct Program {
  Program(int width, int height) : canvas(width, height), platform(canvas), app(platform) {}
  PixelCanvas canvas;
  HeadlessPlatform platform;
  App app;
};

int Run(const char* figure) {
  Clock::time_point start = Clock::now();
  Program player(kPlayerWidth, kPlayerHeight);
  StartUp(player.app);
  CanvasSizeChanged(player.app);
  Print("start-up", MillisecondsSince(start));
  for (const char* name : {"first-load", "second-load"}) {
    start = Clock::now();
    if (!LoadFigure(player.app, figure).ok) {
      std::fprintf(stderr, "core_timing: %s: cannot load the figure\n", figure);
      return 1;
    }
    Print(name, MillisecondsSince(start));
  }
  Program window(kWindowWidth, kWindowHeight);
  BuildFullestFigure(window.app);
  RedrawAll(window.app);
  Print("full-redraw", MedianRedraw(window.app));
  return 0;
}

}  // namespace
}  // namespace zuzever

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: core_timing FIGURE\n");
    return 2;
  }
  return zuzever::Run(argv[1]);
}
