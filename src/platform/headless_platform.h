#pragma once
// The platform without a screen: for the tests and the command-line tool.
// Every event is reported to a listener as one line of text ("message: ...",
// "beep", "input: ...", "open-dialog", "save-dialog", "show: NAME",
// "hide: NAME", "question: TEXT | BUTTON / ...", "colour: CURRENT",
// "print-dialog"); queued replies answer the dialogs, and a dialog with
// nothing queued is cancelled; a print dialog's reply is the PDF file the
// page goes to. Pictures are made by the picture maker it is given; without
// one none can be written. The report text, the clipboard and the programs
// asked to start are kept for reading back. No program is started: a
// screen-less
// machine has none to show, so starting fails unless a test says otherwise.
#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zuzever {

class HeadlessPlatform : public Platform {
 public:
  using Listener = std::function<void(const std::string&)>;

  explicit HeadlessPlatform(Canvas& canvas) : canvas_(canvas) {}
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  void QueueInput(std::optional<std::string> reply) { inputs_.push_back(std::move(reply)); }
  void QueueFile(std::optional<std::string> reply) { files_.push_back(std::move(reply)); }
  // The caption of the button to press; one no question holds presses the last.
  void QueueChoice(std::string caption) { choices_.push_back(std::move(caption)); }

  Canvas& canvas() override { return canvas_; }
  void MessageBox(const std::string& text) override;
  void Beep() override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& default_text) override;
  // Takes the next queued input reply: a palette number, anything else
  // cancels.
  std::optional<int> ChooseColour(int current, ColourUse use) override;
  std::size_t QuestionBox(const std::string& text,
                          const std::vector<std::string>& buttons) override;
  std::optional<std::string> OpenFileDialog() override;
  std::optional<std::string> SaveFileDialog(FileKind kind) override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void SetPanelRaised(int panel, bool raised) override;
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void ShowWindow(NonModalWindow window) override;
  void HideWindow(NonModalWindow window) override;
  void SetReportText(const std::string& text) override { report_text_ = text; }
  void FileUsed(const std::string&) override {}
  bool WritePicture(const std::string& path, const Picture& picture,
                    std::string& reason) override;
  PrintOutcome PrintPicture(const Picture& picture, std::string& reason) override;
  void CopyPicture(const Picture& picture) override;
  bool StartProgram(const std::vector<std::string>& arguments) override;

  void SetProgramsStart(bool start) { programs_start_ = start; }
  void SetPictureMaker(PictureMaker* maker) { pictures_ = maker; }

  const std::string& Caption() const { return caption_; }
  const std::string& Panel(int panel) const;
  bool PanelRaised(int panel) const;
  bool WindowShown(NonModalWindow window) const { return shown_.contains(window); }
  const std::string& ReportText() const { return report_text_; }
  const std::vector<ClipboardForm>& Clipboard() const { return clipboard_; }
  const std::vector<std::vector<std::string>>& StartedPrograms() const { return started_; }
  const std::deque<std::string>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

 private:
  void Report(const std::string& event);
  std::optional<std::string> NextFile(const char* event);
  std::optional<std::string> NextInput();

  Canvas& canvas_;
  Listener listener_;
  std::deque<std::string> events_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::string> choices_;
  std::string caption_;
  std::array<std::string, kStatusPanels + 1> panels_;
  std::array<bool, kStatusPanels + 1> raised_{};
  std::set<NonModalWindow> shown_;
  std::string report_text_;
  PictureMaker* pictures_ = nullptr;
  std::vector<ClipboardForm> clipboard_;
  std::vector<std::vector<std::string>> started_;
  bool programs_start_ = false;
};

}  // namespace zuzever
