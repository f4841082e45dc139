/*
 * Declares the Qt Widgets side of the Platform interface, together with PlatformWindows, the
 * interface the window code implements. QtPlatform owns the scaled image canvas that the core
 * draws on through canvas(), and it also owns a QtPictures member. PlatformWindows has matching
 * methods for captions, status panels, non-modal windows, report text and used files, and
 * QtPlatform reaches them through the pointer set by Attach. Dialogs are given the widget returned
 * by DialogParent.
 */
#pragma once
// The platform on Qt Widgets: the canvas image, the system's message, input,
// file and print dialogs, the clipboard, the beep and the starting of
// programs. What concerns the windows goes to the attached windows.
#include <QString>
#include <string>

#include "platform/platform.h"
#include "platform/qt/scaled_image_canvas.h"
#include "platform/qt/qt_pictures.h"

class QWidget;

namespace zuzever {

// The object name of the picture dialog's check box "図の範囲だけ".
inline constexpr const char* kFigureAreaOnlyBox = "figureAreaOnly";

// Implemented by the window code, which takes the QString forms of what QtPlatform receives as
// UTF-8 std::string.
class PlatformWindows {
 public:
  virtual ~PlatformWindows() = default;
  virtual QWidget* DialogParent() = 0;
  virtual void SetCaption(const QString& caption) = 0;
  virtual void SetPanel(int panel, const QString& text) = 0;
  virtual void SetPanelRaised(int panel, bool raised) = 0;
  virtual void ShowWindow(NonModalWindow window) = 0;
  virtual void HideWindow(NonModalWindow window) = 0;
  virtual void SetReportText(const QString& text) = 0;
  virtual void FileUsed(const QString& path) = 0;
};

class QtPlatform : public Platform {
 public:
  QtPlatform();
  // Stores the pointer only and takes no ownership; a later call replaces it, and the pointer
  // stays null until the first call.
  void Attach(PlatformWindows* windows) { windows_ = windows; }
  // The canvas and the device-pixel image together, for code that needs the image or its ratio
  // rather than only the Canvas.
  ScaledImageCanvas& Screen() { return screen_; }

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
  QWidget* DialogParent() const;

  // Its canvas() is the Canvas returned to the core, so the core draws in pixels while the image
  // holds device pixels.
  ScaledImageCanvas screen_;
  QtPictures pictures_;
  PlatformWindows* windows_ = nullptr;
};

}  // namespace zuzever
