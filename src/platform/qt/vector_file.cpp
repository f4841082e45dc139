#include "platform/qt/vector_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>

#include "platform/qt/canvas_font.h"
#include "platform/qt/text_masks.h"
#include "platform/qt/vector_canvas.h"

namespace zuzever {

namespace {

constexpr int kPointsPerInch = 72;

enum class VectorFormat { kNone, kSvg, kPdf };

VectorFormat FormatOf(const QString& name) {
  if (name.endsWith(".svg", Qt::CaseInsensitive)) return VectorFormat::kSvg;
  if (name.endsWith(".pdf", Qt::CaseInsensitive)) return VectorFormat::kPdf;
  return VectorFormat::kNone;
}

bool Paint(QPaintDevice& device, int width, int height, const std::function<void(Canvas&)>& draw) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  VectorCanvas canvas(painter, width, height);
  draw(canvas);
  return painter.end();
}

// The generator names only the font it was given.
void NameFontFallback(QByteArray& svg) {
  const QByteArray named = QByteArray("font-family=\"") + kCanvasFontFamily + '"';
  const QByteArray with_fallback =
      QByteArray("font-family=\"") + kCanvasFontFamily + ", " + kCanvasFontFallback + '"';
  svg.replace(named, with_fallback);
}

bool WriteSvg(QFile& file, int width, int height, const std::function<void(Canvas&)>& draw) {
  QBuffer drawn;
  drawn.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&drawn);
  svg.setSize(QSize(width, height));
  svg.setViewBox(QRect(0, 0, width, height));
  // The size on paper of the PNG of the same figure.
  svg.setResolution(static_cast<int>(kTextDpi));
  svg.setTitle(QFileInfo(file.fileName()).completeBaseName());
  if (!Paint(svg, width, height, draw)) return false;
  QByteArray bytes = drawn.buffer();
  NameFontFallback(bytes);
  return file.write(bytes) == bytes.size();
}

bool WritePdf(QFile& file, int width, int height, const std::function<void(Canvas&)>& draw) {
  QPdfWriter pdf(&file);
  pdf.setResolution(kPointsPerInch);
  pdf.setPageSize(
      QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QFileInfo(file.fileName()).completeBaseName());
  return Paint(pdf, width, height, draw);
}

bool Fail(const QString& why, std::string& reason) {
  reason = why.toStdString();
  return false;
}

}  // namespace

bool IsVectorFileName(const std::string& path) {
  return FormatOf(QString::fromStdString(path)) != VectorFormat::kNone;
}

bool WriteVectorFile(const std::string& path, int width, int height,
                     const std::function<void(Canvas&)>& draw, std::string& reason) {
  const VectorFormat format = FormatOf(QString::fromStdString(path));
  if (format == VectorFormat::kNone) return Fail("the name ends in neither .svg nor .pdf", reason);
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(file.errorString(), reason);
  const bool painted = format == VectorFormat::kSvg ? WriteSvg(file, width, height, draw)
                                                    : WritePdf(file, width, height, draw);
  if (!file.flush() || file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  if (!painted) return Fail("the picture could not be drawn", reason);
  file.close();
  if (file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  return true;
}

}  // namespace zuzever
