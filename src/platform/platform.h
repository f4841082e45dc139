#pragma once
// What the core asks of the platform beside the canvas and the notices:
// input and file dialogs, the status bar, the window caption, the
// non-modal windows and the report window's text, pictures of the figure,
// and starting another program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/notices.h"
#include "platform/pictures.h"

namespace zuzever {

// Mode, file, locus switch, offered object, and what the waiting command
// wants next.
constexpr int kStatusPanels = 5;

// The windows that are shown beside the main window without blocking it.
enum class NonModalWindow { LMSelNum, NewConstchk, LMfrmAbout, TextViewer };

std::string_view WindowName(NonModalWindow window);

// What a save dialog saves, which decides the names it offers.
enum class FileKind { kFigure, kPicture };

// What a colour is chosen for: a locus may have none (0), an object only a
// colour it is drawn in (1 to 15).
enum class ColourUse { kLocus, kObject };

// The palette colours a choice for `use` offers.
constexpr int FirstOfferedColour(ColourUse use) { return use == ColourUse::kLocus ? 0 : 1; }

// A picture's file, and whether the picture keeps only the figure's area.
struct PictureFileChoice {
  std::string path;
  bool figure_area_only = false;
};

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

class Platform : public Notices {
 public:
  virtual Canvas& canvas() = 0;
  // Empty when the user cancels.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& default_text) = 0;
  // A palette colour that `use` offers, `current` marked; empty when the
  // user cancels.
  virtual std::optional<int> ChooseColour(int current, ColourUse use) = 0;
  // A modal question: the index of the button pressed. The last button
  // changes nothing, and closing the box presses it.
  virtual std::size_t QuestionBox(const std::string& text,
                                  const std::vector<std::string>& buttons) = 0;
  virtual std::optional<std::string> OpenFileDialog() = 0;
  virtual std::optional<std::string> SaveFileDialog(FileKind kind) = 0;
  // The save dialog of a picture, its choice "図の範囲だけ" set as
  // `figure_area_only`; a platform that shows no such choice keeps it.
  virtual std::optional<PictureFileChoice> PictureFileDialog(bool figure_area_only);
  virtual void SetStatusPanel(int panel, const std::string& text) = 0;
  virtual void SetPanelRaised(int panel, bool raised) = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  virtual void ShowWindow(NonModalWindow window) = 0;
  virtual void HideWindow(NonModalWindow window) = 0;
  virtual void SetReportText(const std::string& text) = 0;
  // A figure file was loaded or saved: one for the list of recent files.
  virtual void FileUsed(const std::string& path) = 0;

  // False, with the reason, when the file cannot be written.
  virtual bool WritePicture(const std::string& path, const Picture& picture,
                            std::string& reason) = 0;
  // The print dialog, then the page; the reason when it failed.
  virtual PrintOutcome PrintPicture(const Picture& picture, std::string& reason) = 0;
  virtual void CopyPicture(const Picture& picture) = 0;

  // The program is the first argument; false when it could not be started.
  virtual bool StartProgram(const std::vector<std::string>& arguments) = 0;
};

}  // namespace zuzever
