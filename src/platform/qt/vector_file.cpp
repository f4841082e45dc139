#include "platform/qt/vector_file.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>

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

bool WriteSvg(const QString& name, int width, int height,
              const std::function<void(Canvas&)>& draw) {
  QSvgGenerator svg;
  svg.setFileName(name);
  svg.setSize(QSize(width, height));
  svg.setViewBox(QRect(0, 0, width, height));
  // The size on paper of the PNG of the same figure.
  svg.setResolution(static_cast<int>(kTextDpi));
  svg.setTitle(QFileInfo(name).completeBaseName());
  return Paint(svg, width, height, draw);
}

bool WritePdf(const QString& name, int width, int height,
              const std::function<void(Canvas&)>& draw) {
  QPdfWriter pdf(name);
  pdf.setResolution(kPointsPerInch);
  pdf.setPageSize(
      QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QFileInfo(name).completeBaseName());
  return Paint(pdf, width, height, draw);
}

}  // namespace

bool IsVectorFileName(const std::string& path) {
  return FormatOf(QString::fromStdString(path)) != VectorFormat::kNone;
}

bool WriteVectorFile(const std::string& path, int width, int height,
                     const std::function<void(Canvas&)>& draw) {
  const QString name = QString::fromStdString(path);
  switch (FormatOf(name)) {
    case VectorFormat::kSvg: return WriteSvg(name, width, height, draw);
    case VectorFormat::kPdf: return WritePdf(name, width, height, draw);
    case VectorFormat::kNone: break;
  }
  return false;
}

}  // namespace zuzever
