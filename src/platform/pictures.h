#pragma once
// Pictures of the figure for worksheets: written to a file, printed, or put
// on the clipboard. The core draws them; turning a drawing into PNG, SVG or
// PDF bytes needs a drawing system, which a PictureMaker brings.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace zuzever {

// A rectangle of canvas pixels: its top-left pixel and its size.
struct PixelArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// A picture of the canvas as the window shows it: `draw` draws the whole
// figure onto a canvas of width x height pixels; a pixel surface draws it
// at `ratio` device pixels per pixel. A cropped picture keeps only `crop`
// of that canvas.
struct Picture {
  int width = 0;
  int height = 0;
  double ratio = 1;
  std::function<void(Canvas&)> draw;
  std::optional<PixelArea> crop;
};

// What the picture shows of its canvas: the crop, or all of it.
PixelArea KeptArea(const Picture& picture);

// The file format, chosen by the ending of the name (any letter case).
enum class PictureFormat { kNone, kPng, kPpm, kSvg, kPdf };
PictureFormat PictureFormatOf(std::string_view path);

// One form of a picture on the clipboard.
struct ClipboardForm {
  std::string mime_type;
  std::string bytes;
  friend bool operator==(const ClipboardForm&, const ClipboardForm&) = default;
};

class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  // False with the reason, in the system's words where it gave any, when
  // the name has no picture ending or the file cannot be written.
  virtual bool WritePicture(const std::string& path, const Picture& picture,
                            std::string& reason) = 0;
  // The printed page, as a PDF file.
  virtual bool PrintToFile(const std::string& path, const Picture& picture,
                           std::string& reason) = 0;
  // PNG and SVG.
  virtual std::vector<ClipboardForm> ClipboardForms(const Picture& picture) = 0;
};

}  // namespace zuzever
