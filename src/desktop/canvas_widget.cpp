/*
 * Turns Qt input on the drawing area into core calls and paints the core's image. Mouse,
 * single-finger touch and keys become CanvasPress, CanvasMove, CanvasRelease and CanvasKey calls
 * with world coordinates. The wheel, a touchpad pinch and a two-finger touch become zoom calls
 * about the pointer. Every core call goes through the event gate. After the first show, the image
 * follows the widget's size and device pixel ratio. An accessibility factory presents the widget
 * as a canvas whose name and description Describe keeps up to date.
 */
#include "desktop/canvas_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QTouchEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "desktop/event_gate.h"
#include "desktop/key_codes.h"
#include "interaction/app.h"
#include "interaction/events.h"
#include "interaction/view_moves.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/scaled_image_canvas.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

// A notch of an ordinary wheel, in eighths of a degree.
constexpr double kNotch = 120;

// Buttons other than left, right and middle are dropped, so a press of any other button gives 0.
int ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

// A canvas, not a filler, named by the state of the figure.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

  QString text(QAccessible::Text t) const override {
    const auto* canvas = static_cast<const CanvasWidget*>(widget());
    if (t == QAccessible::Name) return canvas->SpokenName();
    if (t == QAccessible::Description) return canvas->SpokenDescription();
    return QAccessibleWidget::text(t);
  }
};

// Returns null for any other object, so Qt goes on to the next factory in its list.
QAccessibleInterface* CanvasAccessibleFor(const QString&, QObject* object) {
  auto* canvas = dynamic_cast<CanvasWidget*>(object);
  return canvas != nullptr ? new CanvasAccessible(canvas) : nullptr;
}

void Announce(QWidget* widget, QAccessible::Event change) {
  QAccessibleEvent event(widget, change);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

CanvasWidget::CanvasWidget(App& app, ScaledImageCanvas& screen, EventGate& gate, QWidget* parent)
    : QWidget(parent), app_(app), screen_(screen), gate_(gate) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMinimumSize(1, 1);
  // Qt keeps a list of factories and asks each; ours answers for canvases only.
  static const bool kAccessibleCanvas = (QAccessible::installFactory(CanvasAccessibleFor), true);
  (void)kAccessibleCanvas;
}

void CanvasWidget::Describe(const CanvasDescription& described) {
  const QString name = QtText(described.name);
  const QString description = QtText(described.description);
  // Announces only what changed, so a repeated description makes no accessibility event.
  const bool name_changed = name != spoken_name_;
  const bool description_changed = description != spoken_description_;
  spoken_name_ = name;
  spoken_description_ = description;
  // Told whether the canvas has the keys or not: a screen reader keeps the
  // last name it was told of, and reads that one when the keys come back.
  if (name_changed) Announce(this, QAccessible::NameChanged);
  if (description_changed) Announce(this, QAccessible::DescriptionChanged);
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
  // Press and release pass the one button that changed, while moves pass every button held.
  SendPointer(event->position(), ButtonBits(event->button()), CanvasPress);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  SendPointer(event->position(), ButtonBits(event->buttons()), CanvasMove);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  SendPointer(event->position(), ButtonBits(event->button()), CanvasRelease);
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  // A notch of 120 gives 1 and -240 gives -2, and high-resolution wheels give fractions. A purely
  // horizontal scroll gives 0 and sends nothing, but it is still accepted so it does not reach the
  // parent.
  const double notches = event->angleDelta().y() / kNotch;
  if (notches != 0) SendZoom(event->position(), notches, WheelZoom);
  event->accept();
}

void CanvasWidget::SendZoom(QPointF position, double amount, ZoomRoute route) {
  // The pixel is taken now, but it is turned into world coordinates inside the gate, against the
  // canvas as it is when the call runs.
  const QPoint pixel = PixelAt(position);
  gate_.Run([this, pixel, amount, route] {
    route(app_, app_.canvas.WorldX(pixel.x()), app_.canvas.WorldY(pixel.y()), amount);
  });
}

bool CanvasWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::NativeGesture: {
      // A touchpad's pinch gives the change of scale since its last step.
      auto& gesture = static_cast<QNativeGestureEvent&>(*event);
      if (gesture.gestureType() != Qt::ZoomNativeGesture) return QWidget::event(event);
      // The value is the change in scale since the last step, so 1 + value is the factor: a value
      // of 0.1 zooms by 1.1.
      SendZoom(gesture.position(), 1 + gesture.value(), ZoomAbout);
      return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return SendTouch(static_cast<QTouchEvent&>(*event));
    default:
      return QWidget::event(event);
  }
}

bool CanvasWidget::SendTouch(QTouchEvent& touch) {
  // A touch event with no points is still reported as handled.
  if (touch.points().isEmpty()) return true;
  if (touch.points().size() >= 2) {
    // Two fingers pinch about the point between them.
    const QEventPoint& a = touch.points()[0];
    const QEventPoint& b = touch.points()[1];
    const double before = QLineF(a.lastPosition(), b.lastPosition()).length();
    const double now = QLineF(a.position(), b.position()).length();
    // The factor is the ratio of the finger distances, so going from 100 to 110 pixels zooms by
    // 1.1. Zero distances and unchanged distances send nothing.
    if (before > 0 && now > 0 && now != before) {
      SendZoom((a.position() + b.position()) / 2, now / before, ZoomAbout);
    }
    touch.accept();
    return true;
  }
  // A single finger acts as the left button. Stationary points send nothing.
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
  // Resizes before the first show are ignored, because showEvent makes the first FollowSize call.
  if (shown_) FollowSize();
}

void CanvasWidget::showEvent(QShowEvent*) {
  // Later shows, such as after a minimise, must not connect screenChanged a second time.
  if (shown_) return;
  shown_ = true;
  // A move to a screen of another device pixel ratio draws anew.
  if (QWindow* shown_in = window()->windowHandle()) {
    connect(shown_in, &QWindow::screenChanged, this, [this] {
      // Moving to a screen with the same ratio needs no new image.
      if (devicePixelRatioF() != screen_.Ratio()) FollowSize();
    });
  }
  FollowSize();
}

void CanvasWidget::FollowSize() {
  gate_.Run([this] {
    // The image is resized before the core is told, so the core draws on a canvas of the new size.
    screen_.Resize(width(), height(), devicePixelRatioF());
    CanvasSizeChanged(app_);
  });
}

}  // namespace zuzever
