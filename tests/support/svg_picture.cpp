/*
 * Reads SVG text into a flat list of shapes with QXmlStreamReader. The attributes of each <g> are
 * kept on a stack and merged under each element's own attributes. ShapeOf turns one element's
 * merged attributes into numbers, a colour and dashes. ReadSvg reads a file and passes its bytes
 * to ReadSvgText.
 */
#include "support/svg_picture.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

namespace zuzever::testing_view {

namespace {

using Attributes = std::map<QString, QString>;

std::vector<double> Numbers(const QString& text) {
  std::vector<double> numbers;
  for (const QString& part : text.split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts)) {
    numbers.push_back(part.toDouble());
  }
  return numbers;
}

Rgb ColourOf(const QString& name) {
  const QColor c(name);
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

SvgShape ShapeOf(const QString& tag, const Attributes& a) {
  auto get = [&](const char* name) {
    const auto found = a.find(name);
    return found == a.end() ? QString() : found->second;
  };
  SvgShape shape;
  shape.tag = tag.toStdString();
  // A missing attribute reads as an empty string and adds no number, so a rect without a height
  // gives three numbers.
  if (tag == "rect") {
    shape.numbers = Numbers(get("x") + " " + get("y") + " " + get("width") + " " + get("height"));
  } else if (tag == "polyline") {
    shape.numbers = Numbers(get("points"));
  } else if (tag == "ellipse") {
    shape.numbers = Numbers(get("cx") + " " + get("cy") + " " + get("rx") + " " + get("ry"));
  } else if (tag == "circle") {
    // A circle is reported as an ellipse with its radius given twice, so tests handle a single
    // round shape.
    shape.tag = "ellipse";
    shape.numbers = Numbers(get("cx") + " " + get("cy") + " " + get("r") + " " + get("r"));
  } else {
    // Any other element gives only its x and y.
    shape.numbers = Numbers(get("x") + " " + get("y"));
  }
  // Text always takes its fill colour, even when it has a stroke.
  const bool stroked = !get("stroke").isEmpty() && get("stroke") != "none" && tag != "text";
  shape.colour = ColourOf(stroked ? get("stroke") : get("fill"));
  shape.dashed = stroked && !get("stroke-dasharray").isEmpty();
  if (shape.dashed) {
    // The offset is appended last; without one, only the array's numbers are there.
    shape.dashes = Numbers(get("stroke-dasharray") + " " + get("stroke-dashoffset"));
  }
  return shape;
}

}  // namespace

SvgPicture ReadSvgText(const std::string& svg) {
  SvgPicture picture;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  // The stack starts with one empty set of attributes, so `back()` is valid even outside any
  // group.
  std::vector<Attributes> inherited{{}};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    // A group's end pops its attributes before non-start tokens are skipped.
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
      inherited.pop_back();
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QString tag = xml.name().toString();
    // Inherited attributes are copied first, so the element's own attributes override them.
    Attributes attributes = inherited.back();
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      attributes[a.qualifiedName().toString()] = a.value().toString();
    }
    if (tag == "svg") picture.view_box = attributes["viewBox"].toStdString();
    if (tag == "g") {
      inherited.push_back(attributes);
    } else if (tag == "text") {
      picture.shapes.push_back(ShapeOf(tag, attributes));
      picture.shapes.back().font_family = attributes["font-family"].toStdString();
      // readElementText reads on to the end of the text element, so nothing inside the text is
      // taken as a shape.
      picture.shapes.back().text = xml.readElementText().toStdString();
    } else if (tag != "svg" && tag != "title" && tag != "desc" && tag != "defs") {
      picture.shapes.push_back(ShapeOf(tag, attributes));
    }
  }
  // Shapes read before the error are kept along with the message.
  if (xml.hasError()) picture.error = xml.errorString().toStdString();
  return picture;
}

SvgPicture ReadSvg(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return SvgPicture{"cannot open " + path, "", {}};
  return ReadSvgText(file.readAll().toStdString());
}

}  // namespace zuzever::testing_view
