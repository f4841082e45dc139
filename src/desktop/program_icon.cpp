#include "desktop/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zuzever {

namespace {

constexpr const char* kIconResource = ":/zuzever.svg";
// Qt scales it down for smaller places; one rendering keeps start-up short.
constexpr int kIconSide = 64;

}  // namespace

QPixmap ProgramIconPixmap(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QSvgRenderer svg{QString(kIconResource)};
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

QIcon ProgramIcon() { return QIcon(ProgramIconPixmap(kIconSide)); }

}  // namespace zuzever
