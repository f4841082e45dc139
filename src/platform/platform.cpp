#include "platform/platform.h"

namespace zuzever {

std::string_view WindowName(NonModalWindow window) {
  switch (window) {
    case NonModalWindow::LMSelNum:
      return "LMSelNum";
    case NonModalWindow::NewConstchk:
      return "NewConstchk";
    case NonModalWindow::LMfrmAbout:
      return "LMfrmAbout";
    case NonModalWindow::TextViewer:
      return "TextViewer";
  }
  return "";
}

}  // namespace zuzever
