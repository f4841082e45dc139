/*
 * Carries each platform call to the page through page_calls, turning the page's malloc'd texts
 * into strings and its out-of-range answers into cancellation. Files live in the module's file
 * system: FileArrived records a picked file's node, and FileUsed downloads a file only when its
 * node differs from the one recorded. WriteImage writes a picture either as SVG text or as pixels
 * drawn at the picture's ratio. The page then downloads, prints or copies it.
 */
#include "platform/web/web_platform.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fstream>

#include "image_file.h"
#include "platform/web/page_calls.h"
#include "vector/svg_picture.h"

namespace zuzever {

namespace {

// Where a picture to print or copy is put for the page.
constexpr const char* kPrintFile = "/tmp/print.svg";
constexpr const char* kCopyFile = "/tmp/copy.png";

// A text the page allocated, as a string; none for null.
std::optional<std::string> Taken(char* text) {
  // The text is copied before it is freed, so the string outlives the page's buffer; null, the
  // page's cancel, becomes no value.
  if (text == nullptr) return std::nullopt;
  std::string taken(text);
  std::free(text);
  return taken;
}

// The file's inode, or 0 when stat fails, so a missing file compares equal to a path whose
// recorded node is 0.
unsigned long long FileNode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned long long>(info.st_ino) : 0;
}

constexpr const char* kFigureEnding = ".dat";
constexpr const char* kPictureEnding = ".png";

std::string NameWithEnding(std::string name, const char* ending) {
  // Cuts from the last dot on: "fig.dat" gives "fig.png", and "fig" has no dot, so it is kept
  // whole and gives "fig.png".
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name + ending;
}

bool IsFigureName(std::string name) {
  // Lowered first, so "FIG.DAT" also counts as a figure name.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.ends_with(kFigureEnding);
}

// A name typed without its ending gets the one its kind is saved with, as
// the desktop's save dialog gives it.
std::string WithKindEnding(const std::string& name, FileKind kind) {
  // For a figure, "plan" becomes "plan.dat". For a picture, a name with no known picture format,
  // such as "plan", becomes "plan.png", while "plan.svg" stays as typed.
  if (kind == FileKind::kFigure) return IsFigureName(name) ? name : name + kFigureEnding;
  return PictureFormatOf(name) == PictureFormat::kNone ? name + kPictureEnding : name;
}

}  // namespace

// SVG as the desktop and the tool write it; any other picture on a pixel
// surface of its own.
bool WebPlatform::WriteImage(const std::string& path, const Picture& picture, std::string& reason) {
  if (PictureFormatOf(path) == PictureFormat::kSvg) {
    const std::string svg = SvgDocument(picture);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    if (!out.flush()) reason = "the file could not be written";
    return static_cast<bool>(out);
  }
  // The pixel canvas is sized by DeviceSide from the picture's sides and ratio; the scaled canvas
  // lets the picture draw in its own units.
  PixelCanvas device(DeviceSide(picture.width, picture.ratio), DeviceSide(picture.height, picture.ratio),
                     &screen_.Texts());
  ScaledCanvas scaled(device, picture.width, picture.height, picture.ratio);
  picture.draw(scaled);
  // Only the kept area, in device pixels, is saved.
  return SaveCanvasFile(device, DeviceArea(KeptArea(picture), picture.ratio), path, reason);
}

void WebPlatform::FileArrived(const std::string& path) { known_files_[path] = FileNode(path); }

void WebPlatform::Beep() { page::Beep(); }

void WebPlatform::MessageBox(const std::string& text) { page::ShowMessage(text.c_str()); }

std::optional<std::string> WebPlatform::InputBox(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) {
  return Taken(page::AskInput(prompt.c_str(), title.c_str(), default_text.c_str()));
}

std::optional<int> WebPlatform::ChooseColour(int current, ColourUse use) {
  const int chosen = page::AskColour(current, use == ColourUse::kLocus);
  // Any answer below the first colour offered for the use, or past the palette, is taken as
  // cancelled; -1 is one such answer.
  if (chosen < FirstOfferedColour(use) || chosen >= kPaletteColours) return std::nullopt;
  return chosen;
}

std::size_t WebPlatform::QuestionBox(const std::string& text,
                                     const std::vector<std::string>& buttons) {
  std::string joined;
  for (const std::string& button : buttons) {
    // Separators go between names only: "Yes" and "No" give "Yes", separator, "No".
    if (!joined.empty()) joined += page::kFieldSeparator;
    joined += button;
  }
  const int pressed = page::AskQuestion(text.c_str(), joined.c_str());
  // Closing the box presses the last button.
  if (pressed < 0 || static_cast<std::size_t>(pressed) >= buttons.size()) return buttons.size() - 1;
  return static_cast<std::size_t>(pressed);
}

std::optional<std::string> WebPlatform::OpenFileDialog() {
  std::optional<std::string> picked = Taken(page::PickFile());
  // Recorded at once, so a later FileUsed on the unchanged file downloads nothing.
  if (picked) FileArrived(*picked);
  return picked;
}

std::optional<std::string> WebPlatform::SaveFileDialog(FileKind kind) {
  const std::string suggested =
      kind == FileKind::kFigure ? last_saved_name_ : NameWithEnding(last_saved_name_, kPictureEnding);
  std::optional<std::string> name = Taken(page::AskSaveName(suggested.c_str()));
  if (!name) return std::nullopt;
  *name = WithKindEnding(*name, kind);
  // Only figure names are remembered, so saving a picture never changes the next suggestion.
  if (kind == FileKind::kFigure) last_saved_name_ = *name;
  return name;
}

// The page's own dialog, with the choice of the figure's area beside the
// name.
std::optional<PictureFileChoice> WebPlatform::PictureFileDialog(bool figure_area_only) {
  const std::string suggested = NameWithEnding(last_saved_name_, kPictureEnding);
  const std::optional<std::string> answer = Taken(page::AskPictureName(suggested.c_str(), figure_area_only));
  // The answer is the flag, the separator, then the name: "1", separator, "a.png" gives a.png with
  // the figure's area only. No separator, or no answer at all, cancels.
  const std::size_t separator = answer ? answer->find(page::kFieldSeparator) : std::string::npos;
  if (separator == std::string::npos) return std::nullopt;
  return PictureFileChoice{WithKindEnding(answer->substr(separator + 1), FileKind::kPicture),
                           answer->compare(0, separator, "1") == 0};
}

void WebPlatform::SetStatusPanel(int panel, const std::string& text) {
  page::SetPanel(panel, text.c_str());
}

void WebPlatform::SetPanelRaised(int panel, bool raised) { page::SetPanelRaised(panel, raised); }

void WebPlatform::SetCaption(const std::string& caption) { page::SetCaption(caption.c_str()); }

void WebPlatform::ShowWindow(NonModalWindow window) {
  page::ShowWindow(std::string(WindowName(window)).c_str());
}

void WebPlatform::HideWindow(NonModalWindow window) {
  page::HideWindow(std::string(WindowName(window)).c_str());
}

void WebPlatform::SetReportText(const std::string& text) { page::SetReportText(text.c_str()); }

void WebPlatform::FileUsed(const std::string& path) {
  const unsigned long long node = FileNode(path);
  // A path met here for the first time is added with node 0.
  unsigned long long& known = known_files_[path];
  // The file is unchanged since the page last had it, so nothing is downloaded.
  if (node == known) return;
  known = node;
  page::Download(path.c_str());
}

bool WebPlatform::WritePicture(const std::string& path, const Picture& picture,
                               std::string& reason) {
  if (!WriteImage(path, picture, reason)) return false;
  // A written picture is always downloaded, whatever known_files_ holds.
  page::Download(path.c_str());
  return true;
}

PrintOutcome WebPlatform::PrintPicture(const Picture& picture, std::string& reason) {
  const std::string path = kPrintFile;
  // The same file is overwritten on each print.
  if (!WriteImage(path, picture, reason)) return PrintOutcome::kFailed;
  page::PrintImage(path.c_str());
  return PrintOutcome::kPrinted;
}

void WebPlatform::CopyPicture(const Picture& picture) {
  const std::string path = kCopyFile;
  std::string reason;
  // A failed write is dropped along with its reason, and nothing is copied.
  if (WriteImage(path, picture, reason)) page::CopyImage(path.c_str());
}

// A page starts no programs.
bool WebPlatform::StartProgram(const std::vector<std::string>&) { return false; }

}  // namespace zuzever
