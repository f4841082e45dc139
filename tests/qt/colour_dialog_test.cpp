/*
 * Tests the palette dialog by running it modally while a zero-delay timer acts on whatever modal
 * dialog is active once the event loop has shown it. ChooseWith builds a headless platform over a
 * small null canvas to take the dialog's notices, queues the action, and returns what
 * RunColourDialog gives. Swatch finds a palette button by its object name, "swatch" followed by
 * the colour number. The tests check which swatches exist for each use, which one is checked, and
 * that cancelling gives no colour.
 */
#include "platform/qt/colour_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "platform/headless_platform.h"

namespace zuzever {
namespace {

// Runs the dialog and lets `act` press something in it once it is shown.
std::optional<int> ChooseWith(int current, std::function<void(QDialog&)> act,
                              ColourUse use = ColourUse::kLocus) {
  NullCanvas canvas{41, 31};
  HeadlessPlatform notices{canvas};
  // The timer fires only after RunColourDialog has entered its modal loop, so activeModalWidget is
  // the dialog; a failed ASSERT here ends only the lambda.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
  return RunColourDialog(nullptr, notices, current, use);
}

QToolButton* Swatch(QDialog& dialog, int colour) {
  return dialog.findChild<QToolButton*>(QString("swatch%1").arg(colour));
}

TEST(ColourDialog, OffersEveryPaletteColourAndGivesTheOnePressed) {
  for (int colour : {0, 5, 15}) {
    const auto chosen = ChooseWith(3, [colour](QDialog& dialog) {
      // With 3 as the current colour, every palette swatch must exist before 0, 5 or 15 is
      // pressed.
      for (int c = 0; c < kPaletteColours; ++c) EXPECT_NE(Swatch(dialog, c), nullptr) << c;
      Swatch(dialog, colour)->click();
    });
    EXPECT_EQ(chosen, colour);
  }
}

// An object's colour: titled so, without the locus's "none".
TEST(ColourDialog, ForAnObjectOffersOnlyTheColoursItCanBeDrawnIn) {
  const auto chosen = ChooseWith(
      7,
      [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "色");
        // For an object, swatch 0 is absent and swatches 1 upward are present.
        EXPECT_EQ(Swatch(dialog, 0), nullptr);
        for (int c = 1; c < kPaletteColours; ++c) EXPECT_NE(Swatch(dialog, c), nullptr) << c;
        Swatch(dialog, 15)->click();
      },
      ColourUse::kObject);
  EXPECT_EQ(chosen, 15);
}

TEST(ColourDialog, CancelledOrClosedGivesNothing) {
  // Rejecting and closing both end the loop without a choice, so the result is nullopt.
  EXPECT_EQ(ChooseWith(3, [](QDialog& dialog) { dialog.reject(); }), std::nullopt);
  EXPECT_EQ(ChooseWith(3, [](QDialog& dialog) { dialog.close(); }), std::nullopt);
}

TEST(ColourDialog, MarksTheCurrentColourOnly) {
  ChooseWith(9, [](QDialog& dialog) {
    for (int c = 0; c < kPaletteColours; ++c) {
      // Only the swatch for 9, the current colour passed in, is checked; the rejection afterwards
      // ends the modal loop.
      EXPECT_EQ(Swatch(dialog, c)->isChecked(), c == 9) << c;
    }
    dialog.reject();
  });
}

}  // namespace
}  // namespace zuzever
