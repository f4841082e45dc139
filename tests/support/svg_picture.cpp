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
  if (tag == "rect") {
    shape.numbers = Numbers(get("x") + " " + get("y") + " " + get("width") + " " + get("height"));
  } else if (tag == "polyline") {
    shape.numbers = Numbers(get("points"));
  } else if (tag == "ellipse") {
    shape.numbers = Numbers(get("cx") + " " + get("cy") + " " + get("rx") + " " + get("ry"));
  } else if (tag == "circle") {
    shape.tag = "ellipse";
    shape.numbers = Numbers(get("cx") + " " + get("cy") + " " + get("r") + " " + get("r"));
  } else {
    shape.numbers = Numbers(get("x") + " " + get("y"));
  }
  const bool stroked = !get("stroke").isEmpty() && get("stroke") != "none" && tag != "text";
  shape.colour = ColourOf(stroked ? get("stroke") : get("fill"));
  shape.dashed = stroked && !get("stroke-dasharray").isEmpty();
  if (shape.dashed) {
    shape.dashes = Numbers(get("stroke-dasharray") + " " + get("stroke-dashoffset"));
  }
  return shape;
}

}  // namespace

SvgPicture ReadSvg(const std::string& path) {
  SvgPicture picture;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    picture.error = "cannot open " + path;
    return picture;
  }
  QXmlStreamReader xml(&file);
  std::vector<Attributes> inherited{{}};
  bool text_group_open = false;  // the last shape is a text of the group still open
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
      inherited.pop_back();
      text_group_open = false;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QString tag = xml.name().toString();
    Attributes attributes = inherited.back();
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      attributes[a.name().toString()] = a.value().toString();
    }
    if (tag == "svg") picture.view_box = attributes["viewBox"].toStdString();
    if (tag == "g") {
      inherited.push_back(attributes);
      continue;
    }
    if (tag == "text") {
      const std::string run = xml.readElementText().toStdString();
      if (text_group_open) {
        picture.shapes.back().text += run;
        continue;
      }
      picture.shapes.push_back(ShapeOf(tag, attributes));
      picture.shapes.back().text = run;
      text_group_open = true;
    } else if (tag != "svg" && tag != "title" && tag != "desc" && tag != "defs") {
      picture.shapes.push_back(ShapeOf(tag, attributes));
      text_group_open = false;
    }
  }
  if (xml.hasError()) picture.error = xml.errorString().toStdString();
  return picture;
}

}  // namespace zuzever::testing_view
