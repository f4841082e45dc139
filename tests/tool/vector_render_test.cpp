// `zuzever-tool render` to SVG and PDF: the figure of the PNG of the same
// options, drawn once as vector shapes and text.
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "files/construction_file.h"
#include "pdf_text.h"
#include "platform/qt/canvas_font.h"
#include "platform/qt/text_masks.h"
#include "raster/shape_bounds.h"
#include "recording_canvas.h"
#include "render_command.h"
#include "shell/file_commands.h"
#include "support/drawing_fixture.h"
#include "support/svg_picture.h"
#include "view/view_transform.h"

namespace zuzever::testing_view {
namespace {

// The tolerance in canvas units between a coordinate of the picture and the place where the
// matching pixel-surface call drew.
constexpr double kHalfUnit = 0.5;

// Example figures; each is rendered under every option set below.
const std::vector<std::string> kFamilies = {"bound-points.dat",    "intersections.dat",
                                            "measurements.dat",    "tangents.dat",
                                            "transformations.dat", "triangle-centres.dat"};

// args is what the command line gets; the other fields repeat what those options set, so that
// PngCalls can set up the same view without parsing args.
struct Options {
  std::vector<std::string> args;
  int width, height;
  bool axes, labels;
  Int16 digits;
  double dp;
};

// The first set keeps the default 401×301 canvas and the standard dp, with axes, labels and two
// digits; the second sets the size and dp and hides labels, and digits stays 0.
const std::vector<Options> kOptionSets = {
    {{"--axes", "--digits", "2"}, 401, 301, true, true, 2, kStandardDp},
    {{"--no-labels", "--size", "300x220", "--dp", "0.07"}, 300, 220, false, false, 0, 0.07},
};

// The examples folder lies two levels above the fixtures folder.
std::string Example(const std::string& name) {
  return std::string(ZUZEVER_FIXTURES) + "/../../examples/" + name;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Blanks are left out of comparisons: a font may map its space glyph back
// to a tab.
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
  return text;
}

// What the load's full redraw hands the pixel surface the PNG is made
// from, but for drawing in the background colour, which erases.
std::vector<DrawCall> PngCalls(const std::string& figure, const Options& o) {
  RecordingCanvas canvas(o.width, o.height);
  HeadlessPlatform platform(canvas);
  App app(platform);
  // Every setting is made before LoadFigure, because the recorded calls are those of the redraw
  // that the load makes.
  app.view.dp = o.dp;
  SetScreen(app.view, app.canvas);
  app.view.AxisSW = o.axes ? kTrue : kFalse;
  app.settings.NotChrDisp = o.labels ? kFalse : kTrue;
  app.settings.NumOfDigits = o.digits;
  EXPECT_TRUE(LoadFigure(app, figure).ok) << figure;
  // Background-coloured calls are left out because the picture is expected to hold one shape per
  // remaining call, plus one background rectangle in front.
  std::erase_if(canvas.calls, [](const DrawCall& c) { return c.colour == kBackground; });
  // Lines wholly beyond the canvas leave nothing on it.
  std::erase_if(canvas.calls, [&](DrawCall c) {
    return c.kind == DrawCall::Kind::kLine &&
           !ClipSegment(c.at[0], c.at[1], c.at[2], c.at[3], LineBox(o.width, o.height, 1));
  });
  return canvas.calls;
}

std::vector<std::string> Texts(const std::vector<DrawCall>& calls) {
  std::vector<std::string> texts;
  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Kind::kText) texts.push_back(c.text);
  }
  return texts;
}

// The distance from (px, py) to segment s = {x0, y0, x1, y1}: the point is projected onto the
// line, t is clamped to [0, 1] so the nearest point stays between the ends, and a zero-length
// segment measures to its first end. E.g. (1, 1) to {0, 0, 2, 0}: t = 0.5, nearest point (1, 0),
// distance 1.
double DistanceToSegment(double px, double py, const std::array<double, 4>& s) {
  const double dx = s[2] - s[0];
  const double dy = s[3] - s[1];
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0 ? std::clamp(((px - s[0]) * dx + (py - s[1]) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(px - (s[0] + t * dx), py - (s[1] + t * dy));
}

// Measured on a 1×1 image set to the canvas's dots per metre, so the ascent is the one text gets
// on the pixel surface.
int TextAscent() {
  const QFont font = CanvasFont(kDefaultFontSize);
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(kDotsPerMeter);
  probe.setDotsPerMeterY(kDotsPerMeter);
  return QFontMetrics(font, &probe).ascent();
}

// The shape stands where the call drew on the pixel surface, in its colour.
void ExpectShapeOfCall(const SvgShape& shape, const DrawCall& call, int width, int height) {
  // ASSERT failures here leave only this function, so the caller goes on to check the next
  // drawing.
  EXPECT_EQ(shape.colour, call.colour);
  const std::vector<double>& n = shape.numbers;
  switch (call.kind) {
    case DrawCall::Kind::kLine: {
      ASSERT_EQ(shape.tag, "polyline");
      ASSERT_EQ(n.size(), 4u);
      EXPECT_EQ(shape.dashed, call.style == LineStyle::kDotted);
      // Cut at the canvas edge; an end inside the canvas stays where it was.
      for (int end = 0; end < 2; ++end) {
        // Each polyline end must lie on the call's segment; a call end beyond the canvas is then
        // skipped, because clipping has moved it.
        EXPECT_LE(DistanceToSegment(n[2 * end], n[2 * end + 1], call.at), kHalfUnit);
        const double x = call.at[2 * end];
        const double y = call.at[2 * end + 1];
        if (x < 0 || y < 0 || x > width || y > height) continue;
        // An end inside the canvas must match either polyline end, since the order of the ends is
        // not compared.
        EXPECT_LE(std::min(std::hypot(n[0] - x, n[1] - y), std::hypot(n[2] - x, n[3] - y)),
                  kHalfUnit);
      }
      break;
    }
    case DrawCall::Kind::kEllipse:
      ASSERT_EQ(shape.tag, "ellipse");
      ASSERT_EQ(n.size(), 4u);
      // Each of the ellipse's four numbers must match the call's number in the same place.
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(n[i], call.at[i], kHalfUnit);
      break;
    case DrawCall::Kind::kPixel:
      ASSERT_EQ(shape.tag, "rect");
      ASSERT_EQ(n.size(), 4u);
      // A pixel becomes a small rectangle whose centre, x + width/2 and y + height/2, is the
      // pixel's place; e.g. a 1×1 rect at (9.5, 4.5) centres on (10, 5).
      EXPECT_NEAR(n[0] + n[2] / 2, call.at[0], kHalfUnit);
      EXPECT_NEAR(n[1] + n[3] / 2, call.at[1], kHalfUnit);
      break;
    case DrawCall::Kind::kRect:
      ASSERT_EQ(shape.tag, "rect");
      ASSERT_EQ(n.size(), 4u);
      // The call's corners may come in either order, so the rect's left and top are matched with
      // the smaller coordinates and its right and bottom edges (x + width, y + height) with the
      // larger ones.
      EXPECT_NEAR(n[0], std::min(call.at[0], call.at[2]), kHalfUnit);
      EXPECT_NEAR(n[1], std::min(call.at[1], call.at[3]), kHalfUnit);
      EXPECT_NEAR(n[0] + n[2], std::max(call.at[0], call.at[2]), kHalfUnit);
      EXPECT_NEAR(n[1] + n[3], std::max(call.at[1], call.at[3]), kHalfUnit);
      break;
    case DrawCall::Kind::kText:
      ASSERT_EQ(shape.tag, "text");
      ASSERT_EQ(n.size(), 2u);
      EXPECT_EQ(shape.text, call.text);
      EXPECT_EQ(shape.font_family, "IPAGothic, monospace");
      EXPECT_NEAR(n[0], call.at[0], kHalfUnit);
      // The call places text by its top and the SVG places it by its baseline, so the SVG's y is
      // one ascent lower.
      EXPECT_NEAR(n[1] - TextAscent(), call.at[1], kHalfUnit);
      break;
  }
}

// Where a solid line or a circle of the picture passes, the PNG has drawn
// something (perhaps covered by what came later).
void ExpectDrawnInPng(const QImage& png, const SvgShape& shape) {
  double x;
  double y;
  // Only two kinds of shape are probed: a solid line at its midpoint, and an ellipse at cx + rx,
  // cy (its rightmost point) when that lies inside the image. A dashed line may have a gap at its
  // midpoint.
  if (shape.tag == "polyline" && !shape.dashed) {
    x = (shape.numbers[0] + shape.numbers[2]) / 2;
    y = (shape.numbers[1] + shape.numbers[3]) / 2;
  } else if (shape.tag == "ellipse" && shape.numbers[0] + shape.numbers[2] < png.width() - 1) {
    x = shape.numbers[0] + shape.numbers[2];
    y = shape.numbers[1];
  } else {
    return;
  }
  bool drawn = false;
  // Any of the 3×3 pixels around the point that differs from the grey background counts, which
  // allows for rounding; png.valid keeps the probe inside the image.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(static_cast<int>(std::floor(x)) + dx, static_cast<int>(std::floor(y)) + dy);
      drawn = drawn || (png.valid(p) && png.pixel(p) != qRgb(192, 192, 192));
    }
  }
  EXPECT_TRUE(drawn) << shape.tag << " through " << x << ", " << y;
}

class VectorRender : public ::testing::Test {
 protected:
  // The folder name holds the process id and the test name, so concurrent runs never share files;
  // the destructor removes it with its contents.
  VectorRender()
      : folder_(std::filesystem::temp_directory_path() /
                ("zuzever-vector-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
  }
  ~VectorRender() override { std::filesystem::remove_all(folder_); }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  // The tests choose the format by the ending of out. Standard output is discarded, and errors_ is
  // cleared first, so Errors() holds only this call's messages.
  int Render(const std::string& figure, const std::string& out,
             const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {figure, "-o", out};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream ignored;
    errors_.str("");
    return RunRenderCommand(args, ignored, errors_);
  }
  std::string Errors() const { return errors_.str(); }

 private:
  std::filesystem::path folder_;
  std::ostringstream errors_;
};

TEST_F(VectorRender, SvgOfEachFamilyHoldsOneShapePerDrawingOfThePngAtItsPlace) {
  for (const Options& o : kOptionSets) {
    for (const std::string& family : kFamilies) {
      SCOPED_TRACE(family + " " + ::testing::PrintToString(o.args));
      // The PNG comes from the same options and is used only to see that the solid shapes landed
      // on drawn pixels.
      ASSERT_EQ(Render(Example(family), File("f.svg"), o.args), 0) << Errors();
      ASSERT_EQ(Render(Example(family), File("f.png"), o.args), 0) << Errors();
      const SvgPicture svg = ReadSvg(File("f.svg"));
      ASSERT_EQ(svg.error, "");
      // The viewBox is the canvas size, so picture coordinates and pixel-surface coordinates are
      // the same numbers.
      EXPECT_EQ(svg.view_box, "0 0 " + std::to_string(o.width) + " " + std::to_string(o.height));
      const std::vector<DrawCall> calls = PngCalls(Example(family), o);
      // One shape per remaining call, in the same order, after a background rectangle covering the
      // whole canvas.
      ASSERT_EQ(svg.shapes.size(), calls.size() + 1);
      const SvgShape& background = svg.shapes.front();
      EXPECT_EQ(background.tag, "rect");
      EXPECT_EQ(background.colour, kBackground);
      EXPECT_EQ(background.numbers, (std::vector<double>{0, 0, 1.0 * o.width, 1.0 * o.height}));
      const QImage png(QString::fromStdString(File("f.png")));
      for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE("drawing " + std::to_string(i));
        ExpectShapeOfCall(svg.shapes[i + 1], calls[i], o.width, o.height);
        ExpectDrawnInPng(png, svg.shapes[i + 1]);
      }
    }
  }
}

TEST_F(VectorRender, PdfOfEachFamilyIsOnePageOfTheCanvasSizeWithItsTextsAsText) {
  for (const Options& o : kOptionSets) {
    for (const std::string& family : kFamilies) {
      SCOPED_TRACE(family + " " + ::testing::PrintToString(o.args));
      ASSERT_EQ(Render(Example(family), File("f.pdf"), o.args), 0) << Errors();
      const std::string pdf = Bytes(File("f.pdf"));
      EXPECT_TRUE(pdf.starts_with("%PDF-"));
      std::smatch box;
      ASSERT_TRUE(
          std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")));
      EXPECT_EQ(std::stod(box[1]), o.width);
      EXPECT_EQ(std::stod(box[2]), o.height);
      std::string shown;
      // With labels on, a family must draw some text, so the comparison is never between two empty
      // strings.
      for (const std::string& run : ReadPdfText(pdf).runs) shown += run;
      std::string drawn;
      for (const std::string& text : Texts(PngCalls(Example(family), o))) drawn += text;
      EXPECT_TRUE(!o.labels || !drawn.empty());
      EXPECT_EQ(WithoutBlanks(shown), WithoutBlanks(drawn));
    }
  }
}

TEST_F(VectorRender, JapaneseNamesStayTextWithTheirFontEmbeddedAsASubset) {
  NullCanvas canvas(401, 301);
  HeadlessPlatform platform(canvas);
  App app(platform);
  const std::vector<std::string> names = {"頂点Ａ", "中心", "Ｐ"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three points at x = -3, 0, 3 and y = 0, 1.5, 3, each given one of the names.
    SetObjName(app.store, AddPoint(app.store, -3.0 + 3.0 * i, 1.5 * i), names[i]);
  }
  Int16 data_type = 1;
  ASSERT_TRUE(WriteConstructionFile(app.store, File("japanese.dat"), data_type).ok);

  ASSERT_EQ(Render(File("japanese.dat"), File("j.svg")), 0) << Errors();
  std::vector<std::string> svg_texts;
  for (const SvgShape& shape : ReadSvg(File("j.svg")).shapes) {
    if (shape.tag == "text") svg_texts.push_back(shape.text);
  }
  // The SVG keeps each name as one text element, in the order in which the points were added.
  EXPECT_EQ(svg_texts, names);

  ASSERT_EQ(Render(File("japanese.dat"), File("j.pdf")), 0) << Errors();
  const PdfText pdf = ReadPdfText(Bytes(File("j.pdf")));
  std::string shown;
  for (const std::string& run : pdf.runs) shown += run;
  EXPECT_EQ(shown, names[0] + names[1] + names[2]);
  // A subset is named with a tag of six capitals and "+".
  EXPECT_TRUE(std::any_of(pdf.font_names.begin(), pdf.font_names.end(), [](const std::string& n) {
    return std::regex_match(n, std::regex("[A-Z]{6}\\+IPAGothic"));
  })) << ::testing::PrintToString(pdf.font_names);
}

TEST_F(VectorRender, WhatDrawingTheFigureRaisesIsReportedOnce) {
  NullCanvas canvas(401, 301);
  HeadlessPlatform platform(canvas);
  App app(platform);
  AddPoint(app.store, 1, 1, 1, 20);  // a colour outside the palette
  Int16 data_type = 1;
  ASSERT_TRUE(WriteConstructionFile(app.store, File("colour.dat"), data_type).ok);
  for (const char* out : {"c.svg", "c.pdf"}) {
    // Drawing the point raises one message; each format must still exit with 0 and report that
    // message exactly once.
    EXPECT_EQ(Render(File("colour.dat"), File(out)), 0);
    EXPECT_EQ(Errors(), "message: 20\n") << out;
  }
}

TEST_F(VectorRender, AFigureThatDoesNotLoadOrAnUnwritableFileExitsOneAndWritesNothing) {
  // The upper-case ending must give the same results as the lower-case ones.
  for (const std::string ending : {".svg", ".pdf", ".SVG"}) {
    SCOPED_TRACE(ending);
    EXPECT_EQ(Render(File("missing.dat"), File("a") + ending), 1);
    EXPECT_TRUE(Errors().starts_with("zuzever-tool: " + File("missing.dat") + ": ")) << Errors();
    // A figure that fails to load leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(File("a") + ending));
    const std::string unwritable = File("no/such/folder/a") + ending;
    EXPECT_EQ(Render(Example("measurements.dat"), unwritable), 1);
    // The error names the output path and ends with the system's text for a folder that does not
    // exist.
    EXPECT_EQ(Errors(),
              "zuzever-tool: " + unwritable + ": cannot write the image: No such file or directory\n");
  }
}

// Two distances of the same value, one named in ASCII and one in Japanese,
// listed in the lower left corner; the points lie upper right.
void WriteMixedNames(const std::string& path) {
  NullCanvas canvas(401, 301);
  HeadlessPlatform platform(canvas);
  App app(platform);
  // a and b are 3 apart across and a and mid are 3 apart down, so the two distances share the
  // value 3.
  const ObjRef a = AddPoint(app.store, 5, 5);
  const ObjRef b = AddPoint(app.store, 8, 5);
  const ObjRef mid = AddPoint(app.store, 5, 2);
  SetObjName(app.store, mid, "中点");
  // Each ND2P step takes two points and gives one number, which the number list shows.
  AddStep(app.store, "ND2P", {a, b}, {kNumberKind});
  AddStep(app.store, "ND2P", {a, mid}, {kNumberKind});
  Int16 data_type = 1;
  ASSERT_TRUE(WriteConstructionFile(app.store, path, data_type).ok);
}

// The last dark pixel of the number list's row whose text is vertically
// centred on `centre`: both rows end in the same value, so their ends lie
// level exactly when their "=" do.
int RowEnd(const QImage& image, int centre) {
  constexpr int kHalfBand = 3;  // rows of the band: within the digits' height
  int end = -1;
  for (int y = centre - kHalfBand; y <= centre + kHalfBand; ++y) {
    // Only the left half of the image is searched, so the points on the right do not count; a grey
    // level below 96 counts as dark.
    for (int x = 0; x < image.width() / 2; ++x) {
      if (qGray(image.pixel(x, y)) < 96) end = std::max(end, x);
    }
  }
  return end;
}

TEST_F(VectorRender, NumberListRowsWithAsciiAndJapaneseNamesEndLevelInPngAndSvg) {
  WriteMixedNames(File("names.dat"));
  ASSERT_EQ(Render(File("names.dat"), File("n.png"), {"--digits", "2"}), 0) << Errors();
  ASSERT_EQ(Render(File("names.dat"), File("n.svg"), {"--digits", "2"}), 0) << Errors();
  const std::string svg_text = Bytes(File("n.svg"));
  const std::string named = "font-family=\"IPAGothic, monospace\"";
  ASSERT_NE(svg_text.find(named), std::string::npos);
  // Qt's SVG renderer takes a list of families for one name; a viewer
  // that has the first one draws it as this does.
  QByteArray first_family = QByteArray::fromStdString(svg_text);
  first_family.replace(named.c_str(), "font-family=\"IPAGothic\"");
  QImage svg(401, 301, QImage::Format_RGB32);
  svg.fill(Qt::white);
  {
    QSvgRenderer renderer(first_family);
    ASSERT_TRUE(renderer.isValid());
    QPainter painter(&svg);
    renderer.render(&painter);
  }
  // Rows 10.8 pixels apart, the last one's top 41 pixels and a row above
  // the bottom edge.
  constexpr int kFirstRowCentre = 243;
  constexpr int kSecondRowCentre = 254;
  const QImage png(QString::fromStdString(File("n.png")));
  // The same measurement runs on the PNG and on the SVG as drawn by Qt: the first row must have
  // dark pixels, and the second row's end must lie within one pixel of it.
  for (const auto& [what, image] : {std::pair{"png", png}, std::pair{"svg", svg}}) {
    SCOPED_TRACE(what);
    const int first = RowEnd(image, kFirstRowCentre);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(RowEnd(image, kSecondRowCentre), first, 1);
  }
}

TEST_F(VectorRender, WhiteBackgroundTurnsOnlyTheBackgroundWhite) {
  ASSERT_EQ(Render(Example("measurements.dat"), File("grey.png")), 0) << Errors();
  ASSERT_EQ(Render(Example("measurements.dat"), File("white.png"), {"--background", "white"}), 0)
      << Errors();
  const QImage grey(QString::fromStdString(File("grey.png")));
  const QImage white(QString::fromStdString(File("white.png")));
  ASSERT_EQ(grey.size(), white.size());
  for (int y = 0; y < grey.height(); ++y) {
    for (int x = 0; x < grey.width(); ++x) {
      // Each grey background pixel must turn white and every other pixel must stay as it was,
      // which holds only while nothing drawn uses that exact grey.
      const QRgb expected = grey.pixel(x, y) == qRgb(192, 192, 192) ? qRgb(255, 255, 255)
                                                                      : grey.pixel(x, y);
      ASSERT_EQ(white.pixel(x, y), expected) << x << ", " << y;
    }
  }

  ASSERT_EQ(Render(Example("measurements.dat"), File("w.svg"), {"--background", "white"}), 0);
  const SvgPicture svg = ReadSvg(File("w.svg"));
  ASSERT_FALSE(svg.shapes.empty());
  // In the SVG the background rectangle is white, and no shape keeps the grey background colour.
  EXPECT_EQ(svg.shapes.front().colour, (Rgb{255, 255, 255}));
  for (const SvgShape& shape : svg.shapes) EXPECT_NE(shape.colour, kBackground) << shape.tag;

  ASSERT_EQ(Render(Example("measurements.dat"), File("w.pdf"), {"--background", "white"}), 0);
  ASSERT_EQ(Render(Example("measurements.dat"), File("g.pdf")), 0);
  // kPdfWhiteFill must appear in the content of the white page and not in that of the grey one.
  const std::string white_page = PdfStreams(Bytes(File("w.pdf")));
  const std::string grey_page = PdfStreams(Bytes(File("g.pdf")));
  EXPECT_NE(white_page.find(kPdfWhiteFill), std::string::npos);
  EXPECT_EQ(grey_page.find(kPdfWhiteFill), std::string::npos);
}

}  // namespace
}  // namespace zuzever::testing_view
