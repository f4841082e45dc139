/*
 * Writes the vector canvas's shapes as SVG elements appended to one string, and holds the two text
 * helpers they use. Every number passes through SvgNumber, which rounds in integers and builds its
 * own digits, so the C locale's decimal point never enters the output. Every text passes through
 * XmlText, which walks the bytes as UTF-8, checks each sequence with SequenceLength and CodePoint,
 * and then escapes it, copies it or puts kReplacement in its place. Each shape method appends one
 * element that ends in a newline.
 */
#include "vector/svg_canvas.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/canvas_text.h"

namespace zuzever {

namespace {

constexpr long long kDecimalsScale = 10000;
constexpr int kDecimals = 4;
constexpr const char* kReplacement = "\xEF\xBF\xBD";

std::string Colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + '"';
}

std::string Number(const char* name, double value) { return Attribute(name, SvgNumber(value)); }

std::string Stroke(Rgb colour, int pen) {
  return Attribute("stroke", Colour(colour)) + Number("stroke-width", pen);
}

// The length of the UTF-8 sequence starting with `lead`, 0 if none does.
int SequenceLength(unsigned char lead) {
  // Lead bytes 0xC0 and 0xC1 can only begin overlong forms, leads above 0xF4 only go past
  // U+10FFFF, and continuation bytes 0x80 to 0xBF cannot lead, so all of them give 0.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of a sequence of `length` bytes, or -1 when it is not
// one (a bad continuation, an overlong form, a surrogate, beyond U+10FFFF).
long CodePoint(std::string_view bytes, int length) {
  static constexpr long kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // kLeadMask keeps the payload bits of the lead byte for each length, and each continuation byte
  // then adds six bits.
  long code = static_cast<unsigned char>(bytes[0]) & kLeadMask[length];
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return -1;
    code = (code << 6) | (next & 0x3F);
  }
  // kSmallest rejects overlong forms: E0 80 80 decodes to 0, which is below the 0x800 that a
  // three-byte form needs.
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return -1;
  return code;
}

// Only what XML 1.0 allows: tab, line feed, carriage return, and everything from space upwards
// except the two noncharacters, so the other C0 controls are refused.
bool XmlHolds(long code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code != 0xFFFE && code != 0xFFFF);
}

}  // namespace

std::string SvgNumber(double value) {
  // Example: 0.05 scales to 500, whose digits "500" are padded to "0500" and trimmed to "05",
  // giving "0.05". 2.0 gives "2", because find_last_not_of returns npos on an all-zero fraction
  // and npos + 1 wraps to 0, which empties it.
  const long long scaled = std::llround(value * kDecimalsScale);
  const unsigned long long magnitude =
      scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(magnitude / kDecimalsScale);
  std::string decimals = std::to_string(magnitude % kDecimalsScale);
  decimals.insert(0, kDecimals - decimals.size(), '0');
  decimals.erase(decimals.find_last_not_of('0') + 1);
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

std::string XmlText(std::string_view utf8) {
  std::string text;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    const bool whole = length > 0 && i + length <= utf8.size();
    const long code = whole ? CodePoint(utf8.substr(i, length), length) : -1;
    if (code < 0 || !XmlHolds(code)) {
      text += kReplacement;
      // A broken sequence skips only its first byte, so the bytes after it are read again as
      // possible leads. A well-formed but disallowed character is skipped whole and gives one
      // replacement.
      i += whole && code >= 0 ? length : 1;
      continue;
    }
    switch (code) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      default: text.append(utf8.substr(i, length));
    }
    i += length;
  }
  return text;
}

void SvgCanvas::FillBackground(Rgb colour) {
  elements_ += "<rect" + Number("x", 0) + Number("y", 0) + Number("width", Width()) +
               Number("height", Height()) + Attribute("fill", Colour(colour)) + "/>\n";
}

void SvgCanvas::FillSquare(double left, double top, double side, Rgb colour) {
  elements_ += "<rect" + Number("x", left) + Number("y", top) + Number("width", side) +
               Number("height", side) + Attribute("fill", Colour(colour)) + "/>\n";
}

void SvgCanvas::StrokeLine(double x1, double y1, double x2, double y2, Rgb colour, int pen,
                           const Dots* dots) {
  elements_ += "<polyline" +
               Attribute("points", SvgNumber(x1) + "," + SvgNumber(y1) + " " + SvgNumber(x2) + "," +
                                       SvgNumber(y2)) +
               Attribute("fill", "none") + Stroke(colour, pen);
  // Dashes get butt caps so that each dash is exactly `on` long. A solid line gets square caps,
  // which reach half a pen past each end.
  if (dots) {
    elements_ += Attribute("stroke-dasharray", SvgNumber(dots->on) + "," + SvgNumber(dots->off)) +
                 Number("stroke-dashoffset", dots->offset) + Attribute("stroke-linecap", "butt");
  } else {
    elements_ += Attribute("stroke-linecap", "square");
  }
  elements_ += "/>\n";
}

void SvgCanvas::StrokeRect(double left, double top, double width, double height, Rgb colour,
                           int pen, bool filled) {
  elements_ += "<rect" + Number("x", left) + Number("y", top) + Number("width", width) +
               Number("height", height) + Attribute("fill", filled ? Colour(colour) : "none") +
               Stroke(colour, pen) + Attribute("stroke-linejoin", "miter") + "/>\n";
}

void SvgCanvas::StrokeEllipse(double cx, double cy, double rx, double ry, Rgb colour, int pen) {
  elements_ += "<ellipse" + Number("cx", cx) + Number("cy", cy) + Number("rx", rx) +
               Number("ry", ry) + Attribute("fill", "none") + Stroke(colour, pen) + "/>\n";
}

void SvgCanvas::Text(double x, double y, std::string_view utf8, Rgb colour, double font_size) {
  // The size in points becomes pixels at kTextDpi. SVG places text by its baseline, whereas the
  // caller gives the top-left corner.
  const double pixels = font_size * kTextDpi / kPointsPerInch;
  // The top-left corner at the position: the baseline lies the ascent
  // below, whole pixels as the pixel surface sets it.
  const double baseline = y + std::ceil(pixels * kCanvasFontAscent);
  elements_ += "<text" + Number("x", x) + Number("y", baseline) +
               Attribute("font-family", std::string(kCanvasFontFamily) + ", " + kCanvasFontFallback) +
               Number("font-size", pixels) + Attribute("fill", Colour(colour)) +
               Attribute("xml:space", "preserve") + ">" + XmlText(utf8) + "</text>\n";
}

}  // namespace zuzever
