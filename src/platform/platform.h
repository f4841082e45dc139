#pragma once
// What the core asks of the platform beside the canvas and the notices:
// input and file dialogs, the status bar and the window caption.
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/notices.h"

namespace zuzever {

constexpr int kStatusPanels = 4;

class Platform : public Notices {
 public:
  virtual Canvas& canvas() = 0;
  // Empty when the user cancels.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& default_text) = 0;
  virtual std::optional<std::string> OpenFileDialog() = 0;
  virtual std::optional<std::string> SaveFileDialog() = 0;
  virtual void SetStatusPanel(int panel, const std::string& text) = 0;
  virtual void SetPanelRaised(int panel, bool raised) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The non-modal windows, by name: shown without blocking, only hidden.
  virtual void ShowWindow(const std::string& name) = 0;
  virtual void HideWindow(const std::string& name) = 0;
};

}  // namespace zuzever
