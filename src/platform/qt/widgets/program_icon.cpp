/*
 * Renders the SVG resource onto transparent square pixmaps of several sizes and gathers them into
 * one icon, so that each size is drawn sharp rather than scaled.
 */
#include "platform/qt/widgets/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zuzever {

namespace {

constexpr const char* kIconResource = ":/zuzever.svg";
constexpr int kIconSides[] = {16, 32, 48, 64, 128};

}  // namespace

QPixmap ProgramIconPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QSvgRenderer svg{QString(kIconResource)};
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int side : kIconSides) icon.addPixmap(ProgramIconPixmap(side));
  return icon;
}

}  // namespace zuzever
