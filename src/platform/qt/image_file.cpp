#include "platform/qt/image_file.h"

#include <QString>
#include <fstream>
#include <string_view>

namespace zuzever {

namespace {

enum class ImageFormat { kNone, kPng, kPpm };

ImageFormat FormatOf(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (name.endsWith(".png", Qt::CaseInsensitive)) return ImageFormat::kPng;
  if (name.endsWith(".ppm", Qt::CaseInsensitive)) return ImageFormat::kPpm;
  return ImageFormat::kNone;
}

bool SavePpm(const QImage& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << "P6\n" << image.width() << ' ' << image.height() << "\n255\n";
  std::string row(static_cast<std::size_t>(image.width()) * 3, '\0');
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const auto at = static_cast<std::size_t>(x) * 3;
      row[at] = static_cast<char>(qRed(pixels[x]));
      row[at + 1] = static_cast<char>(qGreen(pixels[x]));
      row[at + 2] = static_cast<char>(qBlue(pixels[x]));
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

bool IsImageFileName(const std::string& path) { return FormatOf(path) != ImageFormat::kNone; }

bool SaveImageFile(const QImage& image, const std::string& path) {
  switch (FormatOf(path)) {
    case ImageFormat::kPng: return image.save(QString::fromStdString(path), "PNG");
    case ImageFormat::kPpm: return SavePpm(image.convertToFormat(QImage::Format_RGB32), path);
    case ImageFormat::kNone: break;
  }
  return false;
}

}  // namespace zuzever
