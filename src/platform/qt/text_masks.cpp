/*
 * Renders a text once, white on black with anti-aliasing off, then turns each horizontal stretch
 * of lit pixels into a run. TextMasks hands these masks to CachedTextMasks, one for each text and
 * size.
 */
#include "platform/qt/text_masks.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/canvas_font.h"
#include "platform/qt/qt_text.h"

namespace zuzever {

namespace {

// The dots per meter give the image the resolution kTextDpi, which Qt uses to turn the font's size
// into pixels.
QImage BlankImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(Qt::black);
  return image;
}

PixelMask RenderText(const QString& text, double font_size) {
  QFont font = CanvasFont(font_size);
  font.setStyleStrategy(QFont::NoAntialias);
  const QImage probe = BlankImage(QSize(1, 1));
  // Measured against an image of the same resolution, so the metrics match the pixels that are
  // drawn.
  const QFontMetrics metrics(font, &probe);
  // Baseline at the origin; the cell reaches from the ascent above it.
  const QRect cell(0, -metrics.ascent(), std::max(metrics.horizontalAdvance(text), 1),
                   std::max(metrics.height(), 1));
  // Joining the ink with the cell keeps glyph parts that overhang the advance or the line height.
  const QRect box = metrics.boundingRect(text).united(cell);
  QImage image = BlankImage(box.size());
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Shifts the drawing so that the box's top-left corner falls on image pixel (0, 0).
    painter.drawText(QPoint(-box.left(), -box.top()), text);
  }
  PixelMask mask;
  const int dx = box.left();
  // Makes runs relative to the cell's top-left corner. For example, with ascent 10 and box.top
  // -10, image row 0 becomes mask row 0.
  const int dy = box.top() + metrics.ascent();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      // Any red value of 128 or more counts as set, since only pure white is drawn on the black
      // background.
      if (qRed(row[x]) < 128) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < image.width() && qRed(row[x]) >= 128) ++x;
      mask.runs.push_back({start + dx, y + dy, x - start});
    }
  }
  return mask;
}

}  // namespace

bool TextMasks::CanRender() const {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

PixelMask TextMasks::Render(std::string_view utf8, double font_size) {
  return RenderText(QtText(utf8), font_size);
}

}  // namespace zuzever
