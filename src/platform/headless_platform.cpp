/*
 * Answers the platform's requests without a screen: each dialog call reports one line through
 * Report, which appends it to the event log and passes it to the listener, then takes its reply
 * from the front of a queue filled beforehand. Input and colour dialogs share the inputs queue,
 * the open, save and print dialogs share the files queue, and question boxes use the choices
 * queue. Picture requests go to the picture maker when one is set. Status panels, caption, shown
 * windows and started programs are only stored for reading back.
 */
#include "platform/headless_platform.h"

#include "model/interface_text.h"

namespace zuzever {

namespace {

// The reason both writing and printing give when no picture maker was set.
constexpr const char* kNoPictureMaker = "no drawing system to make pictures with";

// Panels are numbered 1 to kStatusPanels; the arrays hold kStatusPanels + 1 entries so that the
// number indexes them directly and entry 0 stays unused.
bool ValidPanel(int panel) { return panel >= 1 && panel <= kStatusPanels; }

}  // namespace

void HeadlessPlatform::Report(const std::string& event) {
  // The event is logged before the listener runs, so a listener that reads Events already finds it
  // there.
  events_.push_back(event);
  if (listener_) listener_(event);
}

void HeadlessPlatform::MessageBox(const std::string& text) { Report("message: " + text); }

void HeadlessPlatform::Beep() { Report("beep"); }

std::optional<std::string> HeadlessPlatform::InputBox(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& default_text) {
  Report("input: " + prompt + " | " + title + " | " + default_text);
  return NextInput();
}

std::optional<std::string> HeadlessPlatform::NextInput() {
  // An empty queue cancels; a queued nullopt also cancels, but it uses up its place.
  if (inputs_.empty()) return std::nullopt;
  auto reply = std::move(inputs_.front());
  inputs_.pop_front();
  return reply;
}

std::optional<int> HeadlessPlatform::ChooseColour(int current, ColourUse use) {
  Report("colour: " + std::to_string(current));
  const auto reply = NextInput();
  if (!reply) return std::nullopt;
  // Only the exact decimal text of an offered number is accepted: for an object "0" cancels
  // because the loop starts at FirstOfferedColour, and so do "07" or " 3".
  for (int colour = FirstOfferedColour(use); colour < kPaletteColours; ++colour) {
    if (*reply == std::to_string(colour)) return colour;
  }
  return std::nullopt;
}

std::size_t HeadlessPlatform::QuestionBox(const std::string& text,
                                          const std::vector<std::string>& buttons) {
  std::vector<std::string> captions;
  // The captions without their access keys are used both in the report and for matching, so a
  // queued choice is written as the caption reads.
  for (const std::string& button : buttons) captions.push_back(WithoutAccessKey(button));
  std::string event = "question: " + text + " |";
  for (std::size_t i = 0; i < captions.size(); ++i) event += (i == 0 ? " " : " / ") + captions[i];
  Report(event);
  // With no buttons at all, 0 is returned.
  const std::size_t last = buttons.empty() ? 0 : buttons.size() - 1;
  // Nothing queued counts as closing the box, which presses the last button.
  if (choices_.empty()) return last;
  const std::string choice = std::move(choices_.front());
  choices_.pop_front();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (captions[i] == choice) return i;
  }
  // A queued caption that matches no button also presses the last, and its queue entry is still
  // used up.
  return last;
}

std::optional<std::string> HeadlessPlatform::NextFile(const char* event) {
  Report(event);
  if (files_.empty()) return std::nullopt;
  auto reply = std::move(files_.front());
  files_.pop_front();
  return reply;
}

std::optional<std::string> HeadlessPlatform::OpenFileDialog() { return NextFile("open-dialog"); }

std::optional<std::string> HeadlessPlatform::SaveFileDialog(FileKind) {
  return NextFile("save-dialog");
}

bool HeadlessPlatform::WritePicture(const std::string& path, const Picture& picture,
                                    std::string& reason) {
  if (pictures_ == nullptr) {
    reason = kNoPictureMaker;
    return false;
  }
  return pictures_->WritePicture(path, picture, reason);
}

PrintOutcome HeadlessPlatform::PrintPicture(const Picture& picture, std::string& reason) {
  // The dialog comes first, so a cancelled print reports only the print-dialog event and sets no
  // reason, even without a picture maker.
  const std::optional<std::string> file = NextFile("print-dialog");
  if (!file) return PrintOutcome::kCancelled;
  if (pictures_ == nullptr) {
    reason = kNoPictureMaker;
    return PrintOutcome::kFailed;
  }
  return pictures_->PrintToFile(*file, picture, reason) ? PrintOutcome::kPrinted
                                                         : PrintOutcome::kFailed;
}

void HeadlessPlatform::CopyPicture(const Picture& picture) {
  // Without a maker the clipboard is emptied rather than left holding the earlier picture.
  clipboard_ = pictures_ != nullptr ? pictures_->ClipboardForms(picture)
                                    : std::vector<ClipboardForm>{};
}

void HeadlessPlatform::SetStatusPanel(int panel, const std::string& text) {
  if (ValidPanel(panel)) panels_[static_cast<std::size_t>(panel)] = text;
}

void HeadlessPlatform::SetPanelRaised(int panel, bool raised) {
  if (ValidPanel(panel)) raised_[static_cast<std::size_t>(panel)] = raised;
}

const std::string& HeadlessPlatform::Panel(int panel) const {
  static const std::string none;
  // An out-of-range number reads as an empty string kept in a static, so the returned reference
  // stays valid.
  return ValidPanel(panel) ? panels_[static_cast<std::size_t>(panel)] : none;
}

bool HeadlessPlatform::PanelRaised(int panel) const {
  return ValidPanel(panel) && raised_[static_cast<std::size_t>(panel)];
}

void HeadlessPlatform::ShowWindow(NonModalWindow window) {
  // Showing a window that is already shown leaves the set unchanged but still reports the event.
  shown_.insert(window);
  Report("show: " + std::string(WindowName(window)));
}

void HeadlessPlatform::HideWindow(NonModalWindow window) {
  shown_.erase(window);
  Report("hide: " + std::string(WindowName(window)));
}

bool HeadlessPlatform::StartProgram(const std::vector<std::string>& arguments) {
  // The arguments are recorded whether starting is set to succeed or not.
  started_.push_back(arguments);
  return programs_start_;
}

}  // namespace zuzever
