#pragma once
// The program's icon: a triangle with its circumcircle, drawn from our SVG.
#include <QIcon>
#include <QPixmap>

namespace zuzever {

QPixmap ProgramIconPixmap(int side);
QIcon ProgramIcon();

}  // namespace zuzever
