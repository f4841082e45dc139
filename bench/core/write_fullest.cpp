// Writes the fullest figure the benchmarks draw as a figure file, for the
// benchmarks that load it from outside, such as the web page's.
//   write_fullest FILE
#include <cstdio>

#include "files/construction_file.h"
#include "fullest_figure.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  using namespace zuzever;
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_fullest FILE\n");
    return 2;
  }
  NullCanvas canvas(1, 1);
  HeadlessPlatform platform(canvas);
  App app(platform);
  StartUp(app);
  BuildFullestFigure(app);
  Int16 data_type = 1;
  const FileResult written = WriteConstructionFile(app.store, argv[1], data_type);
  if (!written.ok) std::fprintf(stderr, "write_fullest: cannot write %s\n", argv[1]);
  return written.ok ? 0 : 1;
}
