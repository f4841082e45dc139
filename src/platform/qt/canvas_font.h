#pragma once
// The canvas font as a QFont.
#include <QFont>

#include "platform/canvas_text.h"

namespace zuzever {

QFont CanvasFont(double point_size);

}  // namespace zuzever
