/*
 * Helpers that need no drawing system: window names for the reports, the default picture save
 * dialog, the area a picture keeps and the format a file name asks for.
 */
#include "platform/platform.h"

#include <cctype>
#include <utility>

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
  // Reached only for a value outside the enumeration.
  return "";
}

std::optional<PictureFileChoice> Platform::PictureFileDialog(bool figure_area_only) {
  // The default shows the plain save dialog and hands back the flag it was given, unchanged.
  std::optional<std::string> path = SaveFileDialog(FileKind::kPicture);
  if (!path) return std::nullopt;
  return PictureFileChoice{std::move(*path), figure_area_only};
}

PixelArea KeptArea(const Picture& picture) {
  // Without a crop, the whole width x height canvas from (0, 0) is kept.
  return picture.crop.value_or(PixelArea{0, 0, picture.width, picture.height});
}

PictureFormat PictureFormatOf(std::string_view path) {
  const auto ends_in = [path](std::string_view ending) {
    if (path.size() < ending.size()) return false;
    const std::string_view tail = path.substr(path.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
      // Only the path's letters are lowered, and the endings are written in lower case, so
      // "Figure.PNG" gives kPng; a name that is exactly ".png" matches too.
      if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    }
    return true;
  };
  if (ends_in(".png")) return PictureFormat::kPng;
  if (ends_in(".ppm")) return PictureFormat::kPpm;
  if (ends_in(".svg")) return PictureFormat::kSvg;
  if (ends_in(".pdf")) return PictureFormat::kPdf;
  return PictureFormat::kNone;
}

}  // namespace zuzever
