#pragma once
// The main window's drawing area: shows the canvas image and hands presses,
// moves and keys to the core in world coordinates. Painting only copies the
// image; each canvas pixel covers one logical pixel of the screen, so at a
// device pixel ratio of 2 it shows as a 2 x 2 block, unsmoothed.
#include <QWidget>

namespace zuzever {

struct App;
class EventGate;
class ImageCanvas;

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(App& app, ImageCanvas& image, EventGate& gate, QWidget* parent = nullptr);

  // The canvas pixel under a logical position of the widget.
  static QPoint PixelAt(QPointF position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The image takes the widget's size and the core lays the world over it.
  void FollowSize();

  App& app_;
  ImageCanvas& image_;
  EventGate& gate_;
  bool shown_ = false;
};

}  // namespace zuzever
