/*
 * Encodes an area of a pixel canvas as PNG or binary PPM bytes in memory, then writes them to a
 * file. For PNG, RgbRows gives filtered rows and ZlibStored wraps them in uncompressed deflate
 * blocks with an Adler-32 trailer. AppendChunk then frames the IHDR, IDAT and IEND chunks with
 * their lengths and CRCs. SaveCanvasFile first cuts the area to the canvas and picks the format
 * from the name.
 */
#include "image_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/pictures.h"

namespace zuzever {

namespace {

// Deflate's stored blocks hold at most this many bytes each.
constexpr std::size_t kStoredBlock = 65535;
constexpr std::uint32_t kAdlerModulus = 65521;

// Table for the byte-at-a-time CRC-32 that PNG chunks carry, one entry per byte value.
std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(const std::string& bytes) {
  // Built once, on the first call.
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler(const std::string& bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (unsigned char byte : bytes) {
    a = (a + byte) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  // The sums start at 1 and 0, so empty data gives 1.
  return b << 16 | a;
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data, while the length counts the data only; IEND's empty data
  // gives length 0.
  const std::string typed = type + data;
  png += typed;
  AppendBigEndian(png, Crc(typed));
}

// The rows of RGB of an area inside the canvas, each after filter byte 0.
std::string RgbRows(const PixelCanvas& canvas, const PixelArea& area, bool filter_bytes) {
  std::string rows;
  const auto width = static_cast<std::size_t>(canvas.Width());
  rows.reserve((static_cast<std::size_t>(area.width) * 3 + 1) * static_cast<std::size_t>(area.height));
  for (int y = area.top; y < area.top + area.height; ++y) {
    if (filter_bytes) rows += '\0';
    for (int x = area.left; x < area.left + area.width; ++x) {
      // Red, green and blue come from bits 16–23, 8–15 and 0–7 of each pixel; the top byte is
      // dropped.
      const std::uint32_t pixel = canvas.Pixels()[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
      rows += {static_cast<char>(pixel >> 16 & 0xFF), static_cast<char>(pixel >> 8 & 0xFF),
               static_cast<char>(pixel & 0xFF)};
    }
  }
  return rows;
}

std::string ZlibStored(const std::string& data) {
  std::string z = "\x78\x01";
  // The at == 0 test makes empty data still give one final block of length 0. 140000 bytes give
  // blocks of 65535, 65535 and 8930, with only the last flagged final.
  for (std::size_t at = 0; at == 0 || at < data.size(); at += kStoredBlock) {
    const std::size_t length = std::min(kStoredBlock, data.size() - at);
    const bool last = at + length >= data.size();
    z += static_cast<char>(last ? 1 : 0);
    // Each block's length, then its ones' complement, little-endian as deflate stores them.
    z += {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
    z += {static_cast<char>(~length & 0xFF), static_cast<char>(~length >> 8 & 0xFF)};
    z.append(data, at, length);
  }
  AppendBigEndian(z, Adler(data));
  return z;
}

std::string PngBytes(const PixelCanvas& canvas, const PixelArea& area) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(area.width));
  AppendBigEndian(header, static_cast<std::uint32_t>(area.height));
  header += {8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter method, no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", ZlibStored(RgbRows(canvas, area, true)));
  AppendChunk(png, "IEND", "");
  return png;
}

std::string PpmBytes(const PixelCanvas& canvas, const PixelArea& area) {
  return "P6\n" + std::to_string(area.width) + ' ' + std::to_string(area.height) + "\n255\n" +
         RgbRows(canvas, area, false);
}

bool Fail(std::string& reason) {
  reason = std::strerror(errno);
  return false;
}

}  // namespace

bool SaveCanvasFile(const PixelCanvas& canvas, const std::string& path, std::string& reason) {
  return SaveCanvasFile(canvas, PixelArea{0, 0, canvas.Width(), canvas.Height()}, path, reason);
}

bool SaveCanvasFile(const PixelCanvas& canvas, const PixelArea& area, const std::string& path,
                    std::string& reason) {
  // Clamping keeps every read inside the canvas. On a 401-wide canvas, left 390 with width 50
  // gives width 11, and left 500 gives left 401 with width 0.
  const int left = std::clamp(area.left, 0, canvas.Width());
  const int top = std::clamp(area.top, 0, canvas.Height());
  const PixelArea inside{left, top, std::clamp(area.width, 0, canvas.Width() - left),
                         std::clamp(area.height, 0, canvas.Height() - top)};
  const PictureFormat format = PictureFormatOf(path);
  // The name is checked before any file is opened, so a wrong ending creates nothing.
  if (format != PictureFormat::kPng && format != PictureFormat::kPpm) {
    reason = "the name ends in neither .png nor .ppm";
    return false;
  }
  const std::string bytes = format == PictureFormat::kPng ? PngBytes(canvas, inside) : PpmBytes(canvas, inside);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                              std::fclose);
  if (!file) return Fail(reason);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return Fail(reason);
  // Flushing before the close makes a write error show up here, with errno's reason.
  if (std::fflush(file.get()) != 0) return Fail(reason);
  return true;
}

}  // namespace zuzever
