#include "desktop/canvas_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "desktop/event_gate.h"
#include "desktop/key_codes.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "platform/qt/scaled_image_canvas.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

int ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

}  // namespace

CanvasWidget::CanvasWidget(App& app, ScaledImageCanvas& screen, EventGate& gate, QWidget* parent)
    : QWidget(parent), app_(app), screen_(screen), gate_(gate) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMinimumSize(1, 1);
}

QPoint CanvasWidget::PixelAt(QPointF position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& image = screen_.Image();
  // One device pixel of the image to one of the screen.
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / screen_.Ratio()), image);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  SendPointer(event->position(), ButtonBits(event->button()), CanvasPress);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  SendPointer(event->position(), ButtonBits(event->buttons()), CanvasMove);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  SendPointer(event->position(), ButtonBits(event->button()), CanvasRelease);
}

bool CanvasWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return SendTouch(static_cast<QTouchEvent&>(*event));
    default:
      return QWidget::event(event);
  }
}

bool CanvasWidget::SendTouch(QTouchEvent& touch) {
  if (touch.points().isEmpty()) return true;
  const QEventPoint& finger = touch.points().first();
  switch (finger.state()) {
    case QEventPoint::Pressed:
      SendPointer(finger.position(), kLeftButton, CanvasPress, Pointer::kTouch);
      break;
    case QEventPoint::Updated:
      SendPointer(finger.position(), kLeftButton, CanvasMove, Pointer::kTouch);
      break;
    case QEventPoint::Released:
      SendPointer(finger.position(), kLeftButton, CanvasRelease, Pointer::kTouch);
      break;
    default:
      break;
  }
  touch.accept();
  return true;
}

void CanvasWidget::SendPointer(QPointF position, int buttons, PointerRoute route, Pointer pointer) {
  const QPoint pixel = PixelAt(position);
  gate_.Run([this, pixel, buttons, route, pointer] {
    route(app_, static_cast<float>(app_.canvas.WorldX(pixel.x())),
          static_cast<float>(app_.canvas.WorldY(pixel.y())), buttons, pointer);
  });
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyCode(event->key());
  gate_.Run([this, key] { CanvasKey(app_, key); });
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
  if (shown_) FollowSize();
}

void CanvasWidget::showEvent(QShowEvent*) {
  if (shown_) return;
  shown_ = true;
  // A move to a screen of another device pixel ratio draws anew.
  if (QWindow* shown_in = window()->windowHandle()) {
    connect(shown_in, &QWindow::screenChanged, this, [this] {
      if (devicePixelRatioF() != screen_.Ratio()) FollowSize();
    });
  }
  FollowSize();
}

void CanvasWidget::FollowSize() {
  gate_.Run([this] {
    screen_.Resize(width(), height(), devicePixelRatioF());
    CanvasSizeChanged(app_);
  });
}

}  // namespace zuzever
