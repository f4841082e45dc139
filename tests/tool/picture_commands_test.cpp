// Pictures from the menus: exported, printed and copied as `zuzever-tool
// render` draws the figure, each in its own format.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <sstream>

#include "pdf_text.h"
#include "qt_scenario.h"
#include "shell/file_commands.h"
#include "shell/menu_choice.h"
#include "shell/picture_commands.h"
#include "support/file_fixtures.h"
#include "tool_commands.h"

namespace zuzever {
namespace {

using testing_files::ReadBytes;
using testing_files::ScratchFolder;

// Every test loads this one example figure, so the menus and the tool read the same construction
// and their outputs can be compared.
const std::string kFigure = std::string(ZUZEVER_EXAMPLES) + "/triangle-centres.dat";

// The figure loaded with axes on and two digits, the way the tool is told
// to, on white paper.
struct Worksheet {
  // The canvas is 401 by 301 and the recovery folder is empty. The steps run in order: open the
  // file, switch the axes on, then answer the mnuKeta prompt.
  Worksheet() : session({401, 301}, "", transcript) {
    session.Start();
    OpenFigureFile(session.app, kFigure);
    ChooseMenuItem(session.app, "mnuOAxis");
    // The "2" has to be queued before mnuKeta is chosen, because the item reads its answer from
    // the queue while it runs.
    session.platform.QueueInput("2");
    ChooseMenuItem(session.app, "mnuKeta");
  }
  // The menu item with its dialog answered by `file`.
  void Choose(std::string_view item, const std::string& file) {
    // The file is queued first for the same reason: the item's file dialog takes the next queued
    // file as its answer.
    session.platform.QueueFile(file);
    ChooseMenuItem(session.app, item);
  }
  // Runs `render` with the settings the constructor gave the app: axes, two digits, white paper,
  // and the default size, which must match the 401 by 301 canvas. `more` adds flags such as
  // `--crop`. Both output streams are discarded. The exit status is only an EXPECT, so a failed
  // run still returns whatever bytes are in `out`.
  std::string Rendered(const std::string& out, const std::vector<std::string>& more = {}) {
    std::ostringstream ignored;
    std::vector<std::string> args = {"render", kFigure, "-o", out, "--axes", "--digits", "2", "--background", "white"};
    args.insert(args.end(), more.begin(), more.end());
    EXPECT_EQ(RunTool(args, ignored, ignored), 0);
    return ReadBytes(out);
  }

  // Declared before `session` so it is constructed first. The session's constructor is handed this
  // stream, and members are built in declaration order.
  std::ostringstream transcript;
  QtScenarioSession session;
  ScratchFolder folder;
};

// Decodes PNG bytes and converts them to one pixel format, so two writers' files compare by their
// pixels alone.
QImage Png(const std::string& bytes) {
  return QImage::fromData(QByteArray::fromStdString(bytes), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Stops at the first pixel in the canvas grey. It returns false for an empty image, and for any
// picture drawn only on white paper.
bool HasCanvasGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(kBackground.r, kBackground.g, kBackground.b)) return true;
    }
  }
  return false;
}

// PNG is compared by pixels, SVG by bytes, and PDF only by its decoded text runs and its white
// fill.
TEST(PictureCommands, ExportDrawsWhatRenderDrawsInTheFormatOfTheEnding) {
  Worksheet w;
  w.Choose("mnuExport", w.folder.File("sheet.png"));
  const QImage exported = Png(ReadBytes(w.folder.File("sheet.png")));
  ASSERT_EQ(exported.size(), QSize(401, 301));
  EXPECT_EQ(exported, Png(w.Rendered(w.folder.File("rendered.png"))));
  EXPECT_FALSE(HasCanvasGrey(exported));

  // Whatever the file is called.
  w.Choose("mnuExport", w.folder.File("sheet.svg"));
  EXPECT_EQ(ReadBytes(w.folder.File("sheet.svg")), w.Rendered(w.folder.File("rendered.svg")));
  // This hex colour is 192, 192, 192: the grey that the render tests find on the canvas
  // background.
  EXPECT_EQ(ReadBytes(w.folder.File("sheet.svg")).find("#c0c0c0"), std::string::npos);

  w.Choose("mnuExport", w.folder.File("sheet.pdf"));
  const testing_view::PdfText pdf = testing_view::ReadPdfText(ReadBytes(w.folder.File("sheet.pdf")));
  EXPECT_EQ(pdf.runs, testing_view::ReadPdfText(w.Rendered(w.folder.File("rendered.pdf"))).runs);
  EXPECT_FALSE(pdf.runs.empty());
  const std::string page = testing_view::PdfStreams(ReadBytes(w.folder.File("sheet.pdf")));
  // The white fill operator in the inflated page streams shows that the paper itself was painted
  // white.
  EXPECT_NE(page.find(testing_view::kPdfWhiteFill), std::string::npos);
  // No "message" line means none of the three exports raised a dialog.
  EXPECT_EQ(w.transcript.str().find("message"), std::string::npos) << w.transcript.str();
}

// The first choice fails because of its ending, the second because its folder does not exist. Each
// is reported, and the refused ending leaves no file behind.
TEST(PictureCommands, ExportRefusesAnUnknownEndingAndReportsAFileItCannotWrite) {
  Worksheet w;
  w.Choose("mnuExport", w.folder.File("sheet.txt"));
  w.Choose("mnuExport", w.folder.File("missing/sheet.png"));
  const std::string out = w.transcript.str();
  EXPECT_NE(out.find("message: 画像の形式はファイル名の終わりで決まります"), std::string::npos) << out;
  EXPECT_NE(out.find("sheet.png: 画像を書き出せません: "), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(w.folder.File("sheet.txt")));
}

TEST(PictureCommands, PrintingPutsTheFigureOnALandscapePageAsVectorText) {
  Worksheet w;
  w.Choose("mnuPrint", w.folder.File("page.pdf"));
  const std::string page = ReadBytes(w.folder.File("page.pdf"));
  ASSERT_TRUE(page.starts_with("%PDF")) << w.transcript.str();
  // A4 across: the canvas is wider than high.
  EXPECT_NE(page.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
  EXPECT_EQ(testing_view::ReadPdfText(page).runs,
            testing_view::ReadPdfText(w.Rendered(w.folder.File("rendered.pdf"))).runs);

  // Cancelled: nothing printed, nothing said.
  ChooseMenuItem(w.session.app, "mnuPrint");
  EXPECT_EQ(w.transcript.str().find("message"), std::string::npos) << w.transcript.str();
}

// The clipboard holds two forms in a fixed order: PNG first, then SVG. Each must equal what
// `render` writes for that format.
TEST(PictureCommands, CopyPutsPngAndSvgOnTheClipboardAtOnce) {
  Worksheet w;
  ChooseMenuItem(w.session.app, "mnuCopy");
  const std::vector<ClipboardForm>& forms = w.session.platform.Clipboard();
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].mime_type, "image/png");
  EXPECT_EQ(Png(forms[0].bytes), Png(w.Rendered(w.folder.File("rendered.png"))));
  EXPECT_FALSE(HasCanvasGrey(Png(forms[0].bytes)));
  EXPECT_EQ(forms[1].mime_type, "image/svg+xml");
  EXPECT_EQ(forms[1].bytes, w.Rendered(w.folder.File("rendered.svg")));
}

// With "図の範囲だけ" chosen, export and copy keep what `render --crop`
// keeps, in every format.
TEST(PictureCommands, TheFigureAreaAloneIsExportedAndCopiedAsRenderCropsIt) {
  Worksheet w;
  // Set directly on the app rather than through a menu item. Every export and copy after this line
  // is cropped.
  w.session.app.figure_area_only = true;
  w.Choose("mnuExport", w.folder.File("sheet.png"));
  const QImage exported = Png(ReadBytes(w.folder.File("sheet.png")));
  // A width under 401 shows that something was actually cut away.
  EXPECT_LT(exported.width(), 401);
  EXPECT_EQ(exported, Png(w.Rendered(w.folder.File("rendered.png"), {"--crop"})));
  w.Choose("mnuExport", w.folder.File("sheet.svg"));
  EXPECT_EQ(ReadBytes(w.folder.File("sheet.svg")), w.Rendered(w.folder.File("rendered.svg"), {"--crop"}));
  w.Choose("mnuExport", w.folder.File("sheet.pdf"));
  const std::string pdf = ReadBytes(w.folder.File("sheet.pdf"));
  const std::string rendered_pdf = w.Rendered(w.folder.File("rendered.pdf"), {"--crop"});
  EXPECT_EQ(testing_view::ReadPdfText(pdf).runs, testing_view::ReadPdfText(rendered_pdf).runs);
  // Returns the text from "/MediaBox" up to, but not including, its closing bracket. It returns an
  // empty string when the file has no media box.
  const auto media_box = [](const std::string& bytes) {
    const std::size_t at = bytes.find("/MediaBox");
    return at == std::string::npos ? std::string() : bytes.substr(at, bytes.find(']', at) - at);
  };
  EXPECT_EQ(media_box(pdf), media_box(rendered_pdf));
  // The cropped page must not keep the full canvas width.
  EXPECT_EQ(media_box(pdf).find("401"), std::string::npos) << media_box(pdf);

  ChooseMenuItem(w.session.app, "mnuCopy");
  const std::vector<ClipboardForm>& forms = w.session.platform.Clipboard();
  ASSERT_EQ(forms.size(), 2u);
  // A copy under the same setting gives exactly what the cropped exports wrote.
  EXPECT_EQ(Png(forms[0].bytes), exported);
  EXPECT_EQ(forms[1].bytes, ReadBytes(w.folder.File("sheet.svg")));
}

// A locus trace far from the figure belongs to its area.
TEST(PictureCommands, TheFigureAreaTakesInTheLocusTraces) {
  Worksheet w;
  App& app = w.session.app;
  // Before any trace is added, the area starts to the right of the canvas's left edge.
  const std::optional<PixelArea> without = FigureArea(app);
  ASSERT_TRUE(without);
  EXPECT_GT(without->left, 0);
  GeoPoint trace;
  // With dp 0.05 and the centre at column 200, X = -9.5 falls at column 200 - 9.5 / 0.05 = 10.
  trace.X = -9.5;  // 10 pixels from the left edge
  trace.Y = 0;
  trace.chk = kTrue;
  trace.Color = kDefaultColor;
  app.locus.points[1] = trace;
  app.locus.counts[kPointKind] = 1;
  const std::optional<PixelArea> with = FigureArea(app);
  ASSERT_TRUE(with);
  // The trace pulls the area out to the left edge. Its right edge, left + width, stays where it
  // was.
  EXPECT_EQ(with->left, 0);
  EXPECT_EQ(with->left + with->width, without->left + without->width);

  app.figure_area_only = true;
  ChooseMenuItem(app, "mnuCopy");
  const QImage copied = Png(w.session.platform.Clipboard().at(0).bytes);
  // The area's left is 0, so the crop's column 10 is still the trace's column. Y = 0 is canvas row
  // 150, shifted up by the crop's top.
  EXPECT_EQ(copied.pixel(10, 150 - with->top), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace zuzever
