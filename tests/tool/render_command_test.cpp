// `zuzever-tool render`: options, errors and the image files it writes.
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QSet>

#include "files/construction_file.h"
#include "support/drawing_fixture.h"
#include "render_command.h"

namespace zuzever::testing_view {
namespace {

// The axis grey when the axes are on. Its three channels are equal, so the test checks only `r`.
constexpr Rgb kGreyOn{170, 170, 170};

class Render : public ::testing::Test {
 protected:
  // The folder name includes the process id and the test name, so parallel runs and separate tests
  // never share files. The destructor removes the folder.
  Render()
      : folder_(std::filesystem::temp_directory_path() /
                ("zuzever-render-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
    // A point A at the origin with its label, and a segment.
    FigureStore store;
    // The point sits at the origin. The segment runs from (-5, -5) to (5, -5), just below the
    // canvas centre.
    const ObjRef a = AddPoint(store, 0, 0, 1);
    SetObjName(store, a, "A");
    AddLineThrough(store, -5, -5, 5, -5, kSegment);
    // Held in a variable because the writer takes it by non-const reference.
    Int16 data_type = 1;
    EXPECT_TRUE(WriteConstructionFile(store, File("figure.dat"), data_type).ok);
  }
  ~Render() override { std::filesystem::remove_all(folder_); }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  // Both streams are cleared first, so Errors() shows only the latest run.
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunRenderCommand(args, out_, err_);
  }
  std::string Errors() const { return err_.str(); }

 private:
  std::filesystem::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(Render, WritesAPngOfTheDefaultSizeAsTheWindowShowsIt) {
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("out.png")}), 0) << Errors();
  EXPECT_EQ(Errors(), "");
  const QImage image(QString::fromStdString(File("out.png")));
  ASSERT_EQ(image.size(), QSize(401, 301));
  // At the default scale, x = -5 maps to column 200 - 5 / 0.05 = 100 and y = -5 maps to row 150 +
  // 100 = 250. Pixel (100, 250) is therefore the segment's left end, and column 50 lies beyond it
  // on the background.
  EXPECT_EQ(image.pixel(195, 145), qRgb(0, 0, 0));  // the cross at the centre
  EXPECT_EQ(image.pixel(100, 250), qRgb(0, 0, 0));  // the segment at y = -5
  EXPECT_EQ(image.pixel(50, 250), qRgb(192, 192, 192));
}

TEST_F(Render, WritesBinaryPpmWithOptionsApplied) {
  ASSERT_EQ(Run({"--size", "200x100", File("figure.dat"), "--axes", "--dp", "0.1", "-o",
                 File("out.ppm")}),
            0)
      << Errors();
  std::ifstream in(File("out.ppm"), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string header = "P6\n200 100\n255\n";
  // The size must be exactly header + width × height × 3, with no trailing bytes.
  ASSERT_EQ(bytes.size(), header.size() + 200u * 100 * 3);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  // Column 100 is the y axis, solid grey 170.
  const std::size_t at = header.size() + (3 * 200 + 100) * 3;
  EXPECT_EQ(bytes.substr(at, 3), std::string(3, static_cast<char>(kGreyOn.r)));
}

TEST_F(Render, NoLabelsLeavesOnlyTheMarks) {
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("labels.png")}), 0);
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("plain.png"), "--no-labels"}), 0);
  const QImage labels(QString::fromStdString(File("labels.png")));
  const QImage plain(QString::fromStdString(File("plain.png")));
  EXPECT_NE(labels, plain);
  // The label lies below right of the point, beyond the cross.
  for (int y = 157; y < 175; ++y) {
    for (int x = 206; x < 225; ++x) EXPECT_EQ(plain.pixel(x, y), qRgb(192, 192, 192));
  }
}

// A screen of twice the pixels shows the same picture drawn sharp: each
// one-pixel line two device pixels wide, no colour the picture lacks.
TEST_F(Render, ScaleDrawsAtTheDeviceResolution) {
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("plain.png")}), 0) << Errors();
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("one.png"), "--scale", "1"}), 0) << Errors();
  ASSERT_EQ(Run({File("figure.dat"), "-o", File("two.png"), "--scale", "2"}), 0) << Errors();
  const QImage plain(QString::fromStdString(File("plain.png")));
  // A scale of 1 draws exactly what the default draws.
  EXPECT_EQ(QImage(QString::fromStdString(File("one.png"))), plain);
  const QImage two(QString::fromStdString(File("two.png")));
  ASSERT_EQ(two.size(), QSize(802, 602));
  // The segment at y = -5 lies at 250.83 pixels, 501.67 device pixels.
  EXPECT_EQ(two.pixel(200, 500), qRgb(192, 192, 192));
  EXPECT_EQ(two.pixel(200, 501), qRgb(0, 0, 0));
  EXPECT_EQ(two.pixel(200, 502), qRgb(0, 0, 0));
  EXPECT_EQ(two.pixel(200, 503), qRgb(192, 192, 192));
  // Gathers every colour of the plain picture. Any pixel of the doubled one outside this set would
  // be a blend the picture lacks.
  QSet<QRgb> colours;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) colours.insert(plain.pixel(x, y));
  }
  for (int y = 0; y < two.height(); ++y) {
    for (int x = 0; x < two.width(); ++x) ASSERT_TRUE(colours.contains(two.pixel(x, y))) << x << " " << y;
  }
}

TEST_F(Render, BadUsageExitsTwoWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {File("figure.dat")},
      {"-o", File("a.png")},
      {File("figure.dat"), "-o", File("a.gif")},
      {File("figure.dat"), "-o"},
      {File("figure.dat"), "-o", File("a.png"), "--size", "0x10"},
      {File("figure.dat"), "-o", File("a.png"), "--size", "20"},
      {File("figure.dat"), "-o", File("a.png"), "--digits", "21"},
      {File("figure.dat"), "-o", File("a.png"), "--digits", "two"},
      {File("figure.dat"), "-o", File("a.png"), "--dp", "0"},
      {File("figure.dat"), "-o", File("a.png"), "--dp", "nan"},
      {File("figure.dat"), "-o", File("a.png"), "--colour"},
      {File("figure.dat"), "-o", File("a.png"), "--background", "grey"},
      {File("figure.dat"), "-o", File("a.png"), "--background"},
      {File("figure.dat"), "-o", File("a.png"), "--scale", "0.5"},
      {File("figure.dat"), "-o", File("a.png"), "--scale", "nan"},
      {File("figure.dat"), "-o", File("a.png"), "--scale", "5"},
      {File("figure.dat"), "-o", File("a.png"), "--size", "6000x10", "--scale", "2"},
      {File("figure.dat"), File("other.dat"), "-o", File("a.png")},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
    const std::string errors = Errors();
    EXPECT_TRUE(errors.starts_with("zuzever-tool: render: ")) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
  // None of the bad invocations may leave an image behind.
  EXPECT_FALSE(std::filesystem::exists(File("a.png")));
}

TEST_F(Render, AFigureThatDoesNotLoadOrAnUnwritableImageExitsOne) {
  EXPECT_EQ(Run({File("missing.dat"), "-o", File("a.png")}), 1);
  EXPECT_TRUE(Errors().starts_with("zuzever-tool: " + File("missing.dat") + ": ")) << Errors();
  // This file names a point but its numbers do not parse. The load fails with a single line that
  // starts with the file name.
  std::ofstream(File("bad.dat")) << "3\r\n\"P1\"\r\nabc\r\n";
  EXPECT_EQ(Run({File("bad.dat"), "-o", File("a.png")}), 1);
  const std::string errors = Errors();
  EXPECT_TRUE(errors.starts_with("zuzever-tool: " + File("bad.dat") + ":")) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  // An unwritable path and a directory named like an image both exit with 1. The system's reason
  // is appended to the message.
  EXPECT_EQ(Run({File("figure.dat"), "-o", File("no/such/folder/a.png")}), 1);
  EXPECT_EQ(Errors(), "zuzever-tool: " + File("no/such/folder/a.png") +
                          ": cannot write the image: No such file or directory\n");
  std::filesystem::create_directories(File("folder.ppm"));
  EXPECT_EQ(Run({File("figure.dat"), "-o", File("folder.ppm")}), 1);
  EXPECT_EQ(Errors(), "zuzever-tool: " + File("folder.ppm") + ": cannot write the image: Is a directory\n");
}

}  // namespace
}  // namespace zuzever::testing_view
