/*
 * Shows a modal dialog of palette swatches and returns the chosen palette number. Each swatch ends
 * the dialog with its number plus one, and Cancel rejects with 0. RunColourDialog then takes the
 * one off again, so a locus's colour 0 can't be confused with a cancel.
 */
#include "platform/qt/colour_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "view/palette.h"

namespace zuzever {

namespace {

// Swatches fill rows of four, from left to right.
constexpr int kSwatchColumns = 4;
constexpr int kSwatchSize = 32;

QToolButton* Swatch(QDialog& dialog, Notices& notices, int colour, bool current) {
  auto* swatch = new QToolButton(&dialog);
  const Rgb rgb = PaletteColor(notices, static_cast<Int16>(colour));
  const QColor fill(rgb.r, rgb.g, rgb.b);
  // The current colour is framed in what stands out on it.
  const QString frame = fill.lightness() < 128 ? "white" : "black";
  swatch->setStyleSheet(QString("QToolButton { background: %1; border: 1px solid gray; }"
                                "QToolButton:checked { border: 4px solid %2; }")
                            .arg(fill.name(), frame));
  // Checkable so that the current colour shows the thicker :checked border; clicking any swatch
  // ends the dialog anyway.
  swatch->setCheckable(true);
  swatch->setChecked(current);
  swatch->setFixedSize(kSwatchSize, kSwatchSize);
  swatch->setToolTip(colour == 0 ? QCoreApplication::translate("ColourDialog", "0: 軌跡なし")
                                 : QString::number(colour));
  if (colour == 0) swatch->setText(QCoreApplication::translate("ColourDialog", "なし"));
  swatch->setObjectName(QString("swatch%1").arg(colour));
  // done(colour + 1) ends exec with that result: swatch 0 gives 1 and swatch 15 gives 16.
  QObject::connect(swatch, &QToolButton::clicked, &dialog, [&dialog, colour] { dialog.done(colour + 1); });
  return swatch;
}

}  // namespace

std::optional<int> RunColourDialog(QWidget* parent, Notices& notices, int current, ColourUse use) {
  QDialog dialog(parent);
  dialog.setWindowTitle(use == ColourUse::kLocus ? QCoreApplication::translate("ColourDialog", "軌跡の色")
                                                 : QCoreApplication::translate("ColourDialog", "色"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  const int first = FirstOfferedColour(use);
  for (int colour = first; colour < kPaletteColours; ++colour) {
    // Places count from the first offered colour: for an object, colour 1 sits at row 0, column 0
    // and colour 15 at row 3, column 2, while for a locus 0 to 15 fill four full rows.
    const int place = colour - first;
    grid->addWidget(Swatch(dialog, notices, colour, colour == current), place / kSwatchColumns,
                    place % kSwatchColumns);
  }
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // done(colour + 1) keeps 0 free for a cancelled dialog.
  const int result = dialog.exec();
  // Cancel, Escape or closing the window all reject, which gives 0.
  if (result <= 0) return std::nullopt;
  return result - 1;
}

}  // namespace zuzever
