#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/colour_dialog.h"
#include "platform/qt/program_info.h"
#include "platform/qt/qt_text.h"

namespace zuzever {

namespace {

std::optional<std::string> ChosenFile(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace

// The first showing gives the canvas its size.
QtPlatform::QtPlatform() : image_(0, 0) {}

QWidget* QtPlatform::DialogParent() const {
  return windows_ != nullptr ? windows_->DialogParent() : nullptr;
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::MessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QtText(text), QMessageBox::Ok,
                  DialogParent());
  box.exec();
}

std::size_t QtPlatform::QuestionBox(const std::string& text,
                                    const std::vector<std::string>& buttons) {
  QMessageBox box(QMessageBox::Question, kProgramTitle, QtText(text), QMessageBox::NoButton,
                  DialogParent());
  std::vector<QPushButton*> pressed;
  for (const std::string& caption : buttons) {
    pressed.push_back(box.addButton(QtText(caption), QMessageBox::AcceptRole));
  }
  if (pressed.empty()) return 0;
  // Escape and the window's close button change nothing.
  box.setEscapeButton(pressed.back());
  box.setDefaultButton(pressed.front());
  box.exec();
  const auto found = std::find(pressed.begin(), pressed.end(), box.clickedButton());
  return found != pressed.end() ? static_cast<std::size_t>(found - pressed.begin())
                                : pressed.size() - 1;
}

std::optional<std::string> QtPlatform::InputBox(const std::string& prompt,
                                                const std::string& title,
                                                const std::string& default_text) {
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(QtText(title));
  dialog.setLabelText(QtText(prompt));
  dialog.setTextValue(QtText(default_text));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<int> QtPlatform::ChooseColour(int current) {
  return RunColourDialog(DialogParent(), *this, current);
}

std::optional<std::string> QtPlatform::OpenFileDialog() {
  return ChosenFile(QFileDialog::getOpenFileName(DialogParent()));
}

// Qt's dialog asks before replacing an existing file, and keeps asking.
std::optional<std::string> QtPlatform::SaveFileDialog() {
  return ChosenFile(QFileDialog::getSaveFileName(DialogParent()));
}

void QtPlatform::SetStatusPanel(int panel, const std::string& text) {
  if (windows_ != nullptr) windows_->SetPanel(panel, QtText(text));
}

void QtPlatform::SetPanelRaised(int panel, bool raised) {
  if (windows_ != nullptr) windows_->SetPanelRaised(panel, raised);
}

void QtPlatform::SetCaption(const std::string& caption) {
  if (windows_ != nullptr) windows_->SetCaption(QtText(caption));
}

void QtPlatform::ShowWindow(NonModalWindow window) {
  if (windows_ != nullptr) windows_->ShowWindow(window);
}

void QtPlatform::HideWindow(NonModalWindow window) {
  if (windows_ != nullptr) windows_->HideWindow(window);
}

void QtPlatform::SetReportText(const std::string& text) {
  if (windows_ != nullptr) windows_->SetReportText(QtText(text));
}

bool QtPlatform::StartProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  QStringList rest;
  for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) rest << QtText(*it);
  return QProcess::startDetached(QtText(arguments.front()), rest);
}

}  // namespace zuzever
