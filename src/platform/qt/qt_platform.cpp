/*
 * Carries out the core's platform requests with Qt widgets: message, question and input boxes,
 * colour and file dialogs, printing, the clipboard, starting other programs, and the main windows'
 * panels, caption and non-modal windows. Dialogs take the windows' dialog parent when windows are
 * attached. Requests for the windows are dropped while windows_ is null. Picture files and
 * clipboard forms come from the QtPictures member; printing uses PrintPage on a QPrinter.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "platform/qt/colour_dialog.h"
#include "platform/program_info.h"
#include "platform/qt/qt_text.h"

namespace zuzever {

namespace {

const QString kFigureEnding = QStringLiteral("dat");
const QString kPictureEnding = QStringLiteral("png");

// A name typed without an ending gets the usual one.
void SetUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, FileKind kind) {
  dialog.setAcceptMode(mode);
  // Opening accepts only an existing file; saving accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  const bool figure = kind == FileKind::kFigure;
  // The texts go through QCoreApplication::translate under the context FileDialog, so an installed
  // translator replaces them. The picture filter also lists .svg and .pdf, and the last filter
  // lets any file be chosen.
  dialog.setNameFilters(
      {figure ? QCoreApplication::translate("FileDialog", "作図データ (*.dat)")
              : QCoreApplication::translate("FileDialog", "画像 (*.png *.svg *.pdf)"),
       QCoreApplication::translate("FileDialog", "すべてのファイル (*)")});
  // Typing plan gives plan.dat for a figure and plan.png for a picture; a name that already has an
  // ending keeps it.
  if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(figure ? kFigureEnding : kPictureEnding);
}

std::optional<std::string> ChosenName(QFileDialog& dialog) {
  // Cancelling, or accepting with no file selected, gives nothing; otherwise the result is the
  // first selected file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

// The system's dialog.
std::optional<std::string> ChosenFile(QWidget* parent, QFileDialog::AcceptMode mode,
                                      FileKind kind) {
  QFileDialog dialog(parent);
  SetUpFileDialog(dialog, mode, kind);
  return ChosenName(dialog);
}

}  // namespace

// The first showing gives the canvas its size.
QtPlatform::QtPlatform() : screen_(0, 0, 1) {}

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
  // Each caption becomes a button in the given order, all with the accept role; the result is the
  // index of the button that was clicked.
  std::vector<QPushButton*> pressed;
  for (const std::string& caption : buttons) {
    pressed.push_back(box.addButton(QtText(caption), QMessageBox::AcceptRole));
  }
  // With no buttons, the box is not shown and 0 is returned.
  if (pressed.empty()) return 0;
  // Escape and the window's close button change nothing.
  box.setEscapeButton(pressed.back());
  // Enter presses the first button.
  box.setDefaultButton(pressed.front());
  box.exec();
  // clickedButton may be none of these, for example when the box is closed without a click; that
  // counts as the last button. For example, with Save, Discard and Cancel, clicking Discard gives
  // 1 and closing gives 2.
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
  // Cancelling gives nothing; an accepted empty text gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<int> QtPlatform::ChooseColour(int current, ColourUse use) {
  return RunColourDialog(DialogParent(), *this, current, use);
}

std::optional<std::string> QtPlatform::OpenFileDialog() {
  return ChosenFile(DialogParent(), QFileDialog::AcceptOpen, FileKind::kFigure);
}

// Qt's dialog asks before replacing an existing file, and keeps asking.
std::optional<std::string> QtPlatform::SaveFileDialog(FileKind kind) {
  return ChosenFile(DialogParent(), QFileDialog::AcceptSave, kind);
}

// Qt's own dialog, as the system's has no room for the choice.
std::optional<PictureFileChoice> QtPlatform::PictureFileDialog(bool figure_area_only) {
  QFileDialog dialog(DialogParent());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  SetUpFileDialog(dialog, QFileDialog::AcceptSave, FileKind::kPicture);
  // The dialog owns the box, so it is still alive when it is read after exec.
  auto* area_only = new QCheckBox(
      QCoreApplication::translate("FileDialog", "図の範囲だけ (まわりの空白を除く)"), &dialog);
  area_only->setObjectName(kFigureAreaOnlyBox);
  area_only->setChecked(figure_area_only);
  // The box is added only when the layout is a grid, as a new row under it that spans every
  // column.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(area_only, grid->rowCount(), 0, 1, grid->columnCount());
  }
  std::optional<std::string> path = ChosenName(dialog);
  if (!path) return std::nullopt;
  return PictureFileChoice{std::move(*path), area_only->isChecked()};
}

void QtPlatform::FileUsed(const std::string& path) {
  if (windows_ != nullptr) windows_->FileUsed(QtText(path));
}

bool QtPlatform::WritePicture(const std::string& path, const Picture& picture,
                              std::string& reason) {
  return pictures_.WritePicture(path, picture, reason);
}

PrintOutcome QtPlatform::PrintPicture(const Picture& picture, std::string& reason) {
  // The orientation is set before the dialog, so the dialog opens with the picture's orientation;
  // the user may still change it before PrintPage draws.
  QPrinter printer(QPrinter::HighResolution);
  OrientPageFor(printer, picture);
  QPrintDialog dialog(&printer, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::kCancelled;
  if (PrintPage(printer, picture)) return PrintOutcome::kPrinted;
  // PrintPage gives no cause, so a fixed text is used.
  reason = "the printer refused the page";
  return PrintOutcome::kFailed;
}

void QtPlatform::CopyPicture(const Picture& picture) {
  // Created without a parent; setMimeData hands ownership to the clipboard.
  auto* data = new QMimeData;
  for (const ClipboardForm& form : pictures_.ClipboardForms(picture)) {
    data->setData(QtText(form.mime_type), QByteArray::fromStdString(form.bytes));
  }
  QGuiApplication::clipboard()->setMimeData(data);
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
  // The first argument is the program and the rest are its arguments. startDetached leaves the
  // program running on its own and reports only whether it started.
  for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) rest << QtText(*it);
  return QProcess::startDetached(QtText(arguments.front()), rest);
}

}  // namespace zuzever
