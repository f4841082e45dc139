#pragma once
// The platform in a web page: the canvas is the page's, and every dialog,
// panel and window is the page's HTML, reached through page_calls. The
// dialogs suspend the module until the user answers. Files live in the
// module's memory: a picked file is copied in, and a file saved there is
// handed to the browser as a download.
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/web/web_screen.h"

namespace zuzever {

class WebPlatform : public Platform {
 public:
  WebPlatform(int width, int height, double ratio) : screen_(width, height, ratio) {}
  WebScreen& Screen() { return screen_; }
  // A file the page put into the module's files, as picked: using it again
  // unchanged downloads nothing.
  void FileArrived(const std::string& path);

  Canvas& canvas() override { return screen_.canvas(); }
  void Beep() override;
  void MessageBox(const std::string& text) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& default_text) override;
  std::optional<int> ChooseColour(int current, ColourUse use) override;
  std::size_t QuestionBox(const std::string& text,
                          const std::vector<std::string>& buttons) override;
  std::optional<std::string> OpenFileDialog() override;
  std::optional<std::string> SaveFileDialog(FileKind kind) override;
  std::optional<PictureFileChoice> PictureFileDialog(bool figure_area_only) override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void SetPanelRaised(int panel, bool raised) override;
  void SetCaption(const std::string& caption) override;
  void ShowWindow(NonModalWindow window) override;
  void HideWindow(NonModalWindow window) override;
  void SetReportText(const std::string& text) override;
  void FileUsed(const std::string& path) override;
  bool WritePicture(const std::string& path, const Picture& picture,
                    std::string& reason) override;
  PrintOutcome PrintPicture(const Picture& picture, std::string& reason) override;
  void CopyPicture(const Picture& picture) override;
  bool StartProgram(const std::vector<std::string>& arguments) override;

 private:
  // The picture drawn on a pixel surface of its own, as an image file.
  bool WriteImage(const std::string& path, const Picture& picture, std::string& reason);

  WebScreen screen_;
  std::string last_saved_name_ = "untitled.dat";
  // The file node each file had when the page last had it, so that only a
  // file written since is downloaded.
  std::map<std::string, unsigned long long> known_files_;
};

}  // namespace zuzever
