// `zuzever-tool render --crop`: the cropped picture is the full picture cut
// down to the figure's area, a margin around every pixel it draws.
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "files/construction_file.h"
#include "support/drawing_fixture.h"
#include "render_command.h"

namespace zuzever::testing_view {
namespace {

constexpr int kMargin = 10;
// How far a text's cell, which the area takes, reaches past its glyphs.
constexpr int kTextCellSpare = 4;

struct Box {
  int left, top, right, bottom;  // right and bottom are past the last pixel
};

// The pixels that are not the background, or none.
std::optional<Box> DrawnBox(const QImage& image) {
  std::optional<Box> box;
  const QRgb background = qRgb(kBackground.r, kBackground.g, kBackground.b);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      if (!box) box = Box{x, y, x + 1, y + 1};
      box = Box{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                std::max(box->bottom, y + 1)};
    }
  }
  return box;
}

class RenderCrop : public ::testing::Test {
 protected:
  RenderCrop()
      : folder_(std::filesystem::temp_directory_path() /
                ("zuzever-crop-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
    // A whole line and a ray, each reaching the canvas edge.
    FigureStore lines;
    SetObjName(lines, AddPoint(lines, -2, 1, 1), "P");
    AddLineThrough(lines, -2, 1, 1, 2, kWholeLine);
    AddLineThrough(lines, 3, -1, 4, -3, kRay);
    Write(lines, "lines.dat");
    // Everything in the upper right, up to the canvas edge.
    FigureStore corner;
    SetObjName(corner, AddPoint(corner, 6.5, 4, 1), "Q");
    AddSegment(corner, 5, 3, 9.9, 7.4);
    Write(corner, "corner.dat");
    Write(FigureStore{}, "empty.dat");
  }
  ~RenderCrop() override { std::filesystem::remove_all(folder_); }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  void Write(FigureStore store, const std::string& name) {
    Int16 data_type = 1;
    ASSERT_TRUE(WriteConstructionFile(store, File(name), data_type).ok);
  }

  QImage Rendered(std::vector<std::string> args, const std::string& out) {
    args.push_back("-o");
    args.push_back(File(out));
    std::ostringstream ignored, err;
    EXPECT_EQ(RunRenderCommand(args, ignored, err), 0) << err.str();
    return QImage(QString::fromStdString(File(out))).convertToFormat(QImage::Format_RGB32);
  }

 private:
  std::filesystem::path folder_;
};

std::string Example(const std::string& name) { return std::string(ZUZEVER_EXAMPLES) + "/" + name; }

TEST_F(RenderCrop, TheCropIsTheFullPictureCutToItsDrawingAndAMargin) {
  struct Case {
    std::string file;
    std::vector<std::string> options;
    bool smaller;  // the figure leaves blank canvas to cut away
  };
  const Case cases[] = {
      {Example("triangle-centres.dat"), {}, true},
      {Example("measurements.dat"), {"--digits", "3"}, true},  // a number list
      {Example("intersections.dat"), {}, false},               // whole lines across
      {Example("locus-demonstration.dat"), {"--no-labels"}, true},
      {Example("tangents.dat"), {"--scale", "2"}, false},
      {File("lines.dat"), {}, true},
      {File("corner.dat"), {}, true},
      {File("corner.dat"), {"--scale", "1.5", "--size", "300x200"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + ::testing::PrintToString(c.options));
    std::vector<std::string> args = c.options;
    args.insert(args.begin(), c.file);
    const QImage full = Rendered(args, "full.png");
    args.push_back("--crop");
    const QImage crop = Rendered(args, "crop.png");
    const std::optional<Box> drawn = DrawnBox(full);
    ASSERT_TRUE(drawn);
    const double ratio = c.options.size() > 1 && c.options[0] == "--scale" ? std::stod(c.options[1]) : 1;
    const int reach = static_cast<int>(std::ceil((kMargin + kTextCellSpare) * ratio));
    // Where the crop lies in the full picture: somewhere it holds all that
    // is drawn, within the margin of it or at the edge.
    bool found = false;
    for (int top = std::max(0, drawn->top - reach); top <= drawn->top && !found; ++top) {
      for (int left = std::max(0, drawn->left - reach); left <= drawn->left && !found; ++left) {
        found = left + crop.width() >= drawn->right && top + crop.height() >= drawn->bottom &&
                full.copy(left, top, crop.width(), crop.height()) == crop;
        if (!found) continue;
        EXPECT_TRUE(left + crop.width() <= drawn->right + reach || left + crop.width() == full.width());
        EXPECT_TRUE(top + crop.height() <= drawn->bottom + reach ||
                    top + crop.height() == full.height());
      }
    }
    EXPECT_TRUE(found) << crop.width() << "x" << crop.height() << " drawn " << drawn->left << ","
                       << drawn->top << " to " << drawn->right << "," << drawn->bottom;
    if (c.smaller) {
      EXPECT_LT(crop.width() * crop.height(), full.width() * full.height());
    }
  }
}

// An empty canvas has no area of its own: the picture keeps all of it.
TEST_F(RenderCrop, AnEmptyFigureKeepsTheWholeCanvas) {
  const QImage crop = Rendered({File("empty.dat"), "--crop"}, "crop.png");
  EXPECT_EQ(crop.size(), QSize(401, 301));
}

}  // namespace
}  // namespace zuzever::testing_view
