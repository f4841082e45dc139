#pragma once
// Pictures of the figure made with Qt: PNG and PPM on the pixel surface,
// SVG and PDF as vector drawing, printed pages, clipboard forms.
#include <QPagedPaintDevice>

#include "platform/pictures.h"

namespace zuzever {

class QtPictures : public PictureMaker {
 public:
  bool WritePicture(const std::string& path, const Picture& picture,
                    std::string& reason) override;
  // An A4 page.
  bool PrintToFile(const std::string& path, const Picture& picture,
                   std::string& reason) override;
  std::vector<ClipboardForm> ClipboardForms(const Picture& picture) override;
};

// Turns the page to the picture's longer side.
void OrientPageFor(QPagedPaintDevice& device, const Picture& picture);
// The picture as vector drawing on white paper, as large as the printable
// area takes it and centred there; false when it could not be drawn.
bool PrintPage(QPagedPaintDevice& device, const Picture& picture);

}  // namespace zuzever
