/*
 * Writes a QImage as a PNG or PPM file, chosen by the file name's ending, and crops an image by a
 * canvas area scaled to device pixels. PNG goes through QImageWriter, while PPM is built here as
 * binary P6 bytes. Every failure returns false with Qt's error text in reason.
 */
#include "platform/qt/image_file.h"

#include <QFile>
#include <QImageWriter>
#include <QString>

#include "platform/scaled_canvas.h"

namespace zuzever {

namespace {

// Only the formats this file writes; SVG and PDF endings count as none here.
enum class ImageFormat { kNone, kPng, kPpm };

ImageFormat FormatOf(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (name.endsWith(".png", Qt::CaseInsensitive)) return ImageFormat::kPng;
  if (name.endsWith(".ppm", Qt::CaseInsensitive)) return ImageFormat::kPpm;
  return ImageFormat::kNone;
}

// Binary PPM is a header of width, height and maximum 255, then three bytes per pixel, row by row:
// a 2 x 1 image gives the header "P6\n2 1\n255\n" followed by six bytes.
QByteArray PpmBytes(const QImage& image) {
  QByteArray bytes = "P6\n" + QByteArray::number(image.width()) + ' ' +
                     QByteArray::number(image.height()) + "\n255\n";
  bytes.reserve(bytes.size() + static_cast<qsizetype>(image.width()) * image.height() * 3);
  for (int y = 0; y < image.height(); ++y) {
    // Reading scan lines as QRgb needs a 32-bit format, which the caller's conversion to RGB32
    // supplies.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      bytes.append(static_cast<char>(qRed(pixels[x])));
      bytes.append(static_cast<char>(qGreen(pixels[x])));
      bytes.append(static_cast<char>(qBlue(pixels[x])));
    }
  }
  return bytes;
}

bool Fail(const QString& why, std::string& reason) {
  reason = why.toStdString();
  return false;
}

}  // namespace

bool IsImageFileName(const std::string& path) { return FormatOf(path) != ImageFormat::kNone; }

bool SaveImageFile(const QImage& image, const std::string& path, std::string& reason) {
  const ImageFormat format = FormatOf(path);
  if (format == ImageFormat::kNone) return Fail("the name ends in neither .png nor .ppm", reason);
  QFile file(QString::fromStdString(path));
  // Truncate, so that a longer earlier file leaves no tail behind.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(file.errorString(), reason);
  if (format == ImageFormat::kPng) {
    QImageWriter writer(&file, "PNG");
    if (!writer.write(image)) {
      // The file's own error is taken first when there is one, and the writer's text otherwise.
      return Fail(file.error() != QFile::NoError ? file.errorString() : writer.errorString(), reason);
    }
  } else if (file.write(PpmBytes(image.convertToFormat(QImage::Format_RGB32))) < 0) {
    return Fail(file.errorString(), reason);
  }
  // Flushing and closing are checked as well, because buffered bytes may fail to reach the file
  // only then.
  if (!file.flush()) return Fail(file.errorString(), reason);
  file.close();
  if (file.error() != QFile::NoError) return Fail(file.errorString(), reason);
  return true;
}

QImage CroppedImage(const QImage& image, const PixelArea& area, double ratio) {
  // The canvas area is scaled by DeviceArea to the image's device pixels before copying.
  const PixelArea device = DeviceArea(area, ratio);
  return image.copy(device.left, device.top, device.width, device.height);
}

}  // namespace zuzever
