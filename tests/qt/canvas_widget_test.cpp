#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sstream>

#include "desktop/key_codes.h"
#include "desktop_fixture.h"
#include "interaction/keys.h"
#include "interaction/mode_stack.h"
#include "platform/scaled_canvas.h"
#include "render_command.h"

namespace zuzever {
namespace {

constexpr QPoint kPressPixel{70, 40};

void ExpectPointAtPixel(const GeoPoint& point, const App& app, QPoint pixel) {
  EXPECT_EQ(point.X, static_cast<float>(app.canvas.WorldX(pixel.x())));
  EXPECT_EQ(point.Y, static_cast<float>(app.canvas.WorldY(pixel.y())));
}

void Press(QWidget& widget, QPointF position) {
  QMouseEvent press(QEvent::MouseButtonPress, position, widget.mapToGlobal(position),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

// The image holds the screen's device pixels: at a ratio above 1 the canvas
// is drawn at that resolution, not enlarged (the whole suite runs again at
// ratios 2 and 1.5).
QSize DeviceSize(QSize size, double ratio) {
  return {DeviceSide(size.width(), ratio), DeviceSide(size.height(), ratio)};
}

TEST(CanvasWidget, FollowsTheWindowSizeAndLaysTheWorldOverIt) {
  ShownDesktop d;
  const double ratio = d.Canvas().devicePixelRatioF();
  EXPECT_EQ(d.desktop.platform().Screen().Image().size(), DeviceSize(d.Canvas().size(), ratio));
  d.desktop.window().resize(d.desktop.window().size() + QSize(60, 40));
  QApplication::processEvents();
  EXPECT_EQ(d.desktop.platform().Screen().Image().size(), DeviceSize(d.Canvas().size(), ratio));
  EXPECT_EQ(d.desktop.app().canvas.WidthPixels(), d.Canvas().width());
  EXPECT_NEAR(d.desktop.app().canvas.WorldX(d.Canvas().width() / 2.0), 0, 1e-9);
}

// A press places a free point at the world position of the pixel pressed;
// between device pixels it stays on the same canvas pixel. Free points are
// placed one after another.
TEST(CanvasWidget, PressArrivesAtTheWorldCoordinateOfItsPixel) {
  ShownDesktop d;
  App& app = d.desktop.app();
  d.Menu("mnuPnewFreeP").trigger();
  QTest::mouseClick(&d.Canvas(), Qt::LeftButton, {}, kPressPixel);
  const GeoPoint& first = app.store.objects.Point(1);
  ExpectPointAtPixel(first, app, kPressPixel);
  EXPECT_LT(first.X, 0);  // left of the centre
  EXPECT_GT(first.Y, 0);  // above the centre

  Press(d.Canvas(), QPointF(kPressPixel) + QPointF(0.5, 0.5));
  ExpectPointAtPixel(app.store.objects.Point(2), app, kPressPixel);
}

TEST(CanvasWidget, ShowsExactlyThePixelsTheToolRenders) {
  ShownDesktop d;
  const std::string figure = Example("triangle-centres.dat");
  d.desktop.Open(figure);
  const QSize size = d.Canvas().size();
  const double ratio = d.Canvas().devicePixelRatioF();

  QTemporaryDir folder;
  const std::string out = folder.filePath("figure.png").toStdString();
  std::ostringstream text;
  const std::string size_text =
      std::to_string(size.width()) + "x" + std::to_string(size.height());
  ASSERT_EQ(RunRenderCommand({figure, "-o", out, "--size", size_text, "--scale",
                              QString::number(ratio).toStdString()},
                             text, text),
            0)
      << text.str();

  const QImage rendered = QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(rendered.size(), DeviceSize(size, ratio));
  // The screen may round its last device pixel row away.
  QImage shown = d.Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  const QRect common = QRect(QPoint(0, 0), rendered.size()).intersected(shown.rect());
  EXPECT_GE(common.width(), rendered.width() - 1);
  EXPECT_GE(common.height(), rendered.height() - 1);
  EXPECT_TRUE(shown.copy(common) == rendered.copy(common));
}

// The copy is the canvas at the screen's resolution, on white paper.
TEST(CanvasWidget, CopyPutsTheCanvasOnTheClipboardAsPngAndSvg) {
  ShownDesktop d;
  d.desktop.Open(Example("triangle-centres.dat"));
  d.Menu("mnuCopy").trigger();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  const QImage png = QImage::fromData(copied->data("image/png"), "PNG");
  EXPECT_EQ(png.size(), DeviceSize(d.Canvas().size(), d.Canvas().devicePixelRatioF()));
  EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_TRUE(copied->data("image/svg+xml").contains("<svg"));
}

// With direct manipulation a finger 15 pixels from a point (within a
// touch's reach, beyond the mouse's) drags it, and lifting it ends the drag.
TEST(CanvasWidget, TouchDragsAPointWithDirectManipulation) {
  ShownDesktop d;
  App& app = d.desktop.app();
  d.Menu("mnuPnewFreeP").trigger();
  QTest::mouseClick(&d.Canvas(), Qt::LeftButton, {}, kPressPixel);
  QTest::keyClick(&d.Canvas(), Qt::Key_Escape);
  d.Menu("mnuODirect").trigger();
  ASSERT_TRUE(app.direct);
  // The test owns the device Qt makes for it.
  const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
  const QPoint near = kPressPixel + QPoint(15, 0);
  const QPoint to = kPressPixel + QPoint(40, 30);
  QTest::touchEvent(&d.Canvas(), finger.get()).press(0, near);
  EXPECT_EQ(CurrentMode(app), kModeDeform);
  QTest::touchEvent(&d.Canvas(), finger.get()).move(0, to);
  QTest::touchEvent(&d.Canvas(), finger.get()).release(0, to);
  EXPECT_EQ(CurrentMode(app), kModeStandard);
  ExpectPointAtPixel(app.store.objects.Point(1), app, to);
  // The mouse reaches only 8 pixels: the same press leaves the point.
  QTest::mousePress(&d.Canvas(), Qt::LeftButton, {}, to + QPoint(15, 0));
  EXPECT_EQ(CurrentMode(app), kModeStandard);
}

TEST(CanvasWidget, KeysCarryTheirVirtualCodes) {
  const struct {
    int qt_key;
    int code;
  } cases[] = {
      {Qt::Key_Return, kKeyEnter}, {Qt::Key_Enter, kKeyEnter},  {Qt::Key_Escape, kKeyEscape},
      {Qt::Key_Left, kKeyLeft},    {Qt::Key_Up, kKeyUp},        {Qt::Key_Right, kKeyRight},
      {Qt::Key_Down, kKeyDown},    {Qt::Key_A, 'A'},            {Qt::Key_5, '5'},
      {Qt::Key_Percent, kOtherKey}, {Qt::Key_ParenLeft, kOtherKey}, {Qt::Key_F1, kOtherKey},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyCode(c.qt_key), c.code) << c.qt_key;
}

// Arrow keys reach the core: they move a free point being placed.
TEST(CanvasWidget, ArrowKeysReachTheCore) {
  ShownDesktop d;
  App& app = d.desktop.app();
  d.Menu("mnuPnewFreeP").trigger();
  QTest::keyClick(&d.Canvas(), Qt::Key_Right);
  QTest::keyClick(&d.Canvas(), Qt::Key_Up);
  QTest::keyClick(&d.Canvas(), Qt::Key_Return);
  EXPECT_GT(app.store.objects.Point(1).X, 0);
  EXPECT_GT(app.store.objects.Point(1).Y, 0);
}

}  // namespace
}  // namespace zuzever
