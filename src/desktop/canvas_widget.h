#pragma once
// The main window's drawing area: shows the canvas image and hands presses,
// moves, releases, touches, keys, the wheel and pinches to the core in
// world coordinates. The image holds the
// screen's device pixels, drawn at its device pixel ratio, and painting
// only copies it; positions stay in the widget's own pixels.
#include <QTouchEvent>
#include <QWidget>

#include "interaction/canvas_description.h"
#include "interaction/picking.h"

namespace zuzever {

struct App;
class EventGate;
class ScaledImageCanvas;

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(App& app, ScaledImageCanvas& screen, EventGate& gate, QWidget* parent = nullptr);

  // The canvas pixel under a logical position of the widget.
  static QPoint PixelAt(QPointF position);

  // What a screen reader reads of the canvas; every change is announced,
  // and a screen reader speaks those of the canvas while it has the keys.
  void Describe(const CanvasDescription& described);
  const QString& SpokenName() const { return spoken_name_; }
  const QString& SpokenDescription() const { return spoken_description_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A press or move reaches the core at the world position of its pixel.
  using PointerRoute = void (*)(App&, float, float, int, Pointer);
  void SendPointer(QPointF position, int buttons, PointerRoute route, Pointer pointer = Pointer::kMouse);
  // One finger acts as the left button; two pinch.
  bool SendTouch(QTouchEvent& touch);
  // A zoom about the world position of a pixel.
  using ZoomRoute = void (*)(App&, double, double, double);
  void SendZoom(QPointF position, double amount, ZoomRoute route);
  // The image takes the widget's size at the screen's ratio and the core
  // lays the world over it.
  void FollowSize();

  App& app_;
  ScaledImageCanvas& screen_;
  EventGate& gate_;
  bool shown_ = false;
  QString spoken_name_;
  QString spoken_description_;
};

}  // namespace zuzever
