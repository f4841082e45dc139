/*
 * Writes a picture to a file whose name ends in .svg or .pdf. SVG is written as the text that
 * SvgDocument builds. PDF is made by drawing the picture through a PainterCanvas onto a QPdfWriter
 * page the size of KeptArea. WriteVectorFile opens and truncates the file, writes it, flushes it
 * and puts the first failure into reason.
 */
#include "platform/qt/vector_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "platform/canvas_text.h"
#include "platform/qt/painter_canvas.h"
#include "vector/svg_picture.h"

namespace zuzever {

namespace {

bool WritePdf(QFile& file, const Picture& picture) {
  const PixelArea area = KeptArea(picture);
  QPdfWriter pdf(&file);
  // At this resolution one painter unit is one point, so the page size in points equals the area
  // in canvas pixels.
  pdf.setResolution(static_cast<int>(kPointsPerInch));
  pdf.setPageSize(QPageSize(QSizeF(area.width, area.height), QPageSize::Point, QString(),
                            QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QFileInfo(file.fileName()).completeBaseName());
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // Moves the kept area's top-left corner to the page origin; anything outside the area falls off
  // the page.
  painter.translate(-area.left, -area.top);
  PainterCanvas canvas(painter, picture.width, picture.height);
  picture.draw(canvas);
  return painter.end();
}

bool WriteSvg(QFile& file, const Picture& picture) {
  const std::string svg = SvgDocument(picture);
  // True only when every byte of the document was written.
  return file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
}

bool Fail(const QString& why, std::string& reason) {
  reason = why.toStdString();
  return false;
}

}  // namespace

bool IsVectorFileName(const std::string& path) {
  const PictureFormat format = PictureFormatOf(path);
  return format == PictureFormat::kSvg || format == PictureFormat::kPdf;
}

bool WriteVectorFile(const std::string& path, const Picture& picture, std::string& reason) {
  const PictureFormat format = PictureFormatOf(path);
  if (!IsVectorFileName(path)) return Fail("the name ends in neither .svg nor .pdf", reason);
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(file.errorString(), reason);
  const bool painted =
      format == PictureFormat::kSvg ? WriteSvg(file, picture) : WritePdf(file, picture);
  // Checked before painted, so that the system's own message is reported in preference to the
  // generic one.
  if (!file.flush() || file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  if (!painted) return Fail("the picture could not be drawn", reason);
  file.close();
  if (file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  return true;
}

}  // namespace zuzever
