// "全体を表示" on screens of more than one device pixel per pixel: the
// labels it takes in stay whole on the canvas, drawn in the canvas font.
#include <gtest/gtest.h>

#include <QImage>

#include "interaction/app.h"
#include "interaction/redraw.h"
#include "platform/headless_platform.h"
#include "platform/qt/scaled_image_canvas.h"
#include "shell/start_up.h"
#include "shell/view_commands.h"
#include "support/figure_builder.h"

namespace zuzever {
namespace {

// Whether a pixel other than the background lies on the image's edge.
bool DrawnOnTheEdge(const QImage& image) {
  const QRgb background = image.pixel(image.width() / 2, 0);
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, 0) != background || image.pixel(x, image.height() - 1) != background) return true;
  }
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(0, y) != background || image.pixel(image.width() - 1, y) != background) return true;
  }
  return false;
}

TEST(ZoomFit, LabelsStayWholeAtEveryRatio) {
  // Labels reach past the rightmost and the lowest point; the figure is
  // far larger than the view, so the fit draws it many times smaller.
  const struct {
    double x, y;
    const char* name;
  } points[] = {{-80, -60, "A"}, {80, 50, "B"}, {0, 0, "C"}, {90, -50, "EEE"}};
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    ScaledImageCanvas screen(205, 150, ratio);
    HeadlessPlatform platform(screen.canvas());
    App app(platform);
    StartUp(app);
    for (const auto& p : points) SetObjName(app.store, AddPoint(app.store, p.x, p.y), p.name);
    ZoomFit(app);
    RedrawAll(app);
    EXPECT_FALSE(DrawnOnTheEdge(screen.Image().convertToFormat(QImage::Format_RGB32)));
  }
}

}  // namespace
}  // namespace zuzever
