/*
 * Maps a Qt key code to the code the core expects: Return and keypad Enter both give kKeyEnter,
 * Escape and the arrows get their own codes.
 */
#include "desktop/key_codes.h"

#include <Qt>

#include "interaction/keys.h"

namespace zuzever {

int VirtualKeyCode(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      break;
  }
  const bool letter = qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z;
  const bool digit = qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9;
  // Qt's codes for these keys equal their characters, for example Key_A is 65.
  return letter || digit || qt_key == Qt::Key_Space ? qt_key : kOtherKey;
}

}  // namespace zuzever
