/*
 * Turns a Picture into files, printed pages and clipboard data with Qt. Pixel formats draw the
 * whole canvas on a ScaledImageCanvas and crop the kept area. SVG and PDF files go to
 * WriteVectorFile. Pages draw through PainterCanvas on a paged device, scaled and centred in the
 * printable area, with anything outside the kept area clipped. Each failure puts its cause in
 * `reason`.
 */
#include "platform/qt/qt_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "platform/qt/scaled_image_canvas.h"
#include "platform/qt/image_file.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/vector_file.h"
#include "vector/svg_picture.h"

namespace zuzever {

namespace {

// The margin on each side; PrintPage then sees the device's width and height as only what lies
// inside it.
constexpr qreal kPageMarginMm = 15;

// The whole canvas is drawn and the kept area cut from it, so that a crop
// has exactly the pixels of the full picture.
QImage PixelPicture(const Picture& picture) {
  ScaledImageCanvas screen(picture.width, picture.height, picture.ratio);
  picture.draw(screen.canvas());
  return CroppedImage(screen.Image(), KeptArea(picture), picture.ratio);
}

bool Fail(const QString& why, std::string& reason) {
  reason = why.toStdString();
  return false;
}

}  // namespace

bool QtPictures::WritePicture(const std::string& path, const Picture& picture,
                              std::string& reason) {
  switch (PictureFormatOf(path)) {
    case PictureFormat::kPng:
    case PictureFormat::kPpm:
      return SaveImageFile(PixelPicture(picture), path, reason);
    case PictureFormat::kSvg:
    case PictureFormat::kPdf:
      return WriteVectorFile(path, picture, reason);
    case PictureFormat::kNone:
      break;
  }
  // Reached only for kNone, because every other format returns above.
  return Fail("the name ends in none of .png, .ppm, .svg and .pdf", reason);
}

void OrientPageFor(QPagedPaintDevice& device, const Picture& picture) {
  const PixelArea area = KeptArea(picture);
  device.setPageOrientation(area.width > area.height ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
}

bool PrintPage(QPagedPaintDevice& device, const Picture& picture) {
  const PixelArea area = KeptArea(picture);
  // An empty kept area leaves the page blank and still counts as printed; it also keeps the
  // divisions below from dividing by zero.
  if (area.width <= 0 || area.height <= 0) return true;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The smaller ratio makes both sides fit. For example, a 400 x 200 area on a 4000 x 6000 page
  // gives min(10, 30) = 10, so the picture is 4000 x 2000, with (6000 - 2000) / 2 = 2000 above it.
  const qreal scale = std::min(static_cast<qreal>(device.width()) / area.width,
                               static_cast<qreal>(device.height()) / area.height);
  // A point is transformed by these steps in reverse order: it is moved so the area's corner sits
  // at the origin, then scaled, then moved by the centring offset.
  painter.translate((device.width() - scale * area.width) / 2,
                    (device.height() - scale * area.height) / 2);
  painter.scale(scale, scale);
  painter.translate(-area.left, -area.top);
  // The clip is in canvas coordinates, so drawing outside the kept area does not reach the
  // margins.
  painter.setClipRect(QRectF(area.left, area.top, area.width, area.height));
  PainterCanvas canvas(painter, picture.width, picture.height, true);
  picture.draw(canvas);
  return painter.end();
}

bool QtPictures::PrintToFile(const std::string& path, const Picture& picture,
                             std::string& reason) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(file.errorString(), reason);
  bool printed = false;
  {
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                       QPageLayout::Millimeter);
    // The name without its folder or last ending: "/a/plan.v2.pdf" gives "plan.v2".
    pdf.setTitle(QFileInfo(file.fileName()).completeBaseName());
    // The orientation is set before PrintPage begins painting, while the page layout can still
    // change.
    OrientPageFor(pdf, picture);
    printed = PrintPage(pdf, picture);
  }
  // A write error is reported ahead of a drawing failure, in the file's own words.
  if (!file.flush() || file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  if (!printed) return Fail("the page could not be drawn", reason);
  // Closing can still fail while it writes out what was buffered, so the error is checked again.
  file.close();
  if (file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  return true;
}

std::vector<ClipboardForm> QtPictures::ClipboardForms(const Picture& picture) {
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PixelPicture(picture).save(&buffer, "PNG");
  }
  // PNG comes first, then SVG; the SVG is built from the vector drawing, not from the pixels.
  return {{"image/png", png.toStdString()}, {"image/svg+xml", SvgDocument(picture)}};
}

}  // namespace zuzever
