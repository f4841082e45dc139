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
#include "support/file_fixtures.h"
#include "tool_commands.h"

namespace zuzever {
namespace {

using testing_files::ReadBytes;
using testing_files::ScratchFolder;

const std::string kFigure = std::string(ZUZEVER_EXAMPLES) + "/triangle-centres.dat";

// The figure loaded with axes on and two digits, the way the tool is told
// to, on white paper.
struct Worksheet {
  Worksheet() : session({401, 301}, "", transcript) {
    session.Start();
    OpenFigureFile(session.app, kFigure);
    ChooseMenuItem(session.app, "mnuOAxis");
    session.platform.QueueInput("2");
    ChooseMenuItem(session.app, "mnuKeta");
  }
  // The menu item with its dialog answered by `file`.
  void Choose(std::string_view item, const std::string& file) {
    session.platform.QueueFile(file);
    ChooseMenuItem(session.app, item);
  }
  std::string Rendered(const std::string& out) {
    std::ostringstream ignored;
    EXPECT_EQ(RunTool({"render", kFigure, "-o", out, "--axes", "--digits", "2", "--background", "white"}, ignored, ignored),
              0);
    return ReadBytes(out);
  }

  std::ostringstream transcript;
  QtScenarioSession session;
  ScratchFolder folder;
};

QImage Png(const std::string& bytes) {
  return QImage::fromData(QByteArray::fromStdString(bytes), "PNG").convertToFormat(QImage::Format_RGB32);
}

bool HasCanvasGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(kBackground.r, kBackground.g, kBackground.b)) return true;
    }
  }
  return false;
}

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
  EXPECT_EQ(ReadBytes(w.folder.File("sheet.svg")).find("#c0c0c0"), std::string::npos);

  w.Choose("mnuExport", w.folder.File("sheet.pdf"));
  const testing_view::PdfText pdf = testing_view::ReadPdfText(ReadBytes(w.folder.File("sheet.pdf")));
  EXPECT_EQ(pdf.runs, testing_view::ReadPdfText(w.Rendered(w.folder.File("rendered.pdf"))).runs);
  EXPECT_FALSE(pdf.runs.empty());
  const std::string page = testing_view::PdfStreams(ReadBytes(w.folder.File("sheet.pdf")));
  EXPECT_NE(page.find(testing_view::kPdfWhiteFill), std::string::npos);
  EXPECT_EQ(w.transcript.str().find("message"), std::string::npos) << w.transcript.str();
}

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

}  // namespace
}  // namespace zuzever
