/*
 * Reads and writes the option values under fixed settings keys. RestoreOptions starts from the
 * current options, so each key missing from the settings keeps its start-up value, and applies
 * them together through TakeOptions. The object list's visibility lies outside the option values
 * and is stored and set on its own. The number corner is stored as its index in kCorners, not as
 * the enum's value.
 */
#include "desktop/kept_options.h"

#include <QSettings>
#include <algorithm>
#include <iterator>

#include "interaction/app.h"
#include "shell/option_dialogs.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

const QString kLabels = QStringLiteral("options/labels");
const QString kAxes = QStringLiteral("options/axes");
const QString kLargePoints = QStringLiteral("options/largePoints");
const QString kDirect = QStringLiteral("options/direct");
const QString kPenWidth = QStringLiteral("options/penWidth");
const QString kFontSize = QStringLiteral("options/fontSize");
const QString kDigits = QStringLiteral("options/digits");
const QString kObjectList = QStringLiteral("options/objectList");
const QString kNumberCorner = QStringLiteral("options/numberCorner");
const QString kFigureAreaOnly = QStringLiteral("options/figureAreaOnly");

// This order fixes the stored numbers: lower left 0, upper left 1, upper right 2, lower right 3;
// reordering changes what stored settings mean.
constexpr NumberCorner kCorners[] = {NumberCorner::kLowerLeft, NumberCorner::kUpperLeft,
                                     NumberCorner::kUpperRight, NumberCorner::kLowerRight};

// Kept as its place among the four; a number that is none of them keeps
// the corner of start-up.
int CornerNumber(NumberCorner corner) {
  // A corner not in the list gives 4, which CornerOf reads back as out of range and replaces with
  // the corner of start-up.
  return static_cast<int>(std::find(std::begin(kCorners), std::end(kCorners), corner) -
                          std::begin(kCorners));
}

NumberCorner CornerOf(const QVariant& kept, NumberCorner otherwise) {
  bool number = false;
  // Example: a stored 2 gives kUpperRight; a missing key, a non-number or 7 gives otherwise.
  const int n = kept.toInt(&number);
  return number && n >= 0 && n < static_cast<int>(std::size(kCorners)) ? kCorners[n] : otherwise;
}

}  // namespace

void RestoreOptions(App& app, const QSettings& settings) {
  OptionValues values = CurrentOptions(app);
  values.labels_shown = settings.value(kLabels, values.labels_shown).toBool();
  values.axes = settings.value(kAxes, values.axes).toBool();
  values.large_points = settings.value(kLargePoints, values.large_points).toBool();
  values.direct = settings.value(kDirect, values.direct).toBool();
  values.pen_width = settings.value(kPenWidth, values.pen_width).toInt();
  values.font_size = settings.value(kFontSize, values.font_size).toDouble();
  values.digits = settings.value(kDigits, values.digits).toInt();
  // No default is passed here because CornerOf already handles a missing key.
  values.number_corner = CornerOf(settings.value(kNumberCorner), values.number_corner);
  values.figure_area_only = settings.value(kFigureAreaOnly, values.figure_area_only).toBool();
  TakeOptions(app, values);
  // Set after TakeOptions, with the current visibility as the default when the key was never
  // stored.
  ShowObjectList(app, settings.value(kObjectList, app.object_list_shown).toBool());
}

void KeepOptions(const App& app, QSettings& settings) {
  const OptionValues values = CurrentOptions(app);
  settings.setValue(kLabels, values.labels_shown);
  settings.setValue(kAxes, values.axes);
  settings.setValue(kLargePoints, values.large_points);
  settings.setValue(kDirect, values.direct);
  settings.setValue(kPenWidth, values.pen_width);
  settings.setValue(kFontSize, values.font_size);
  settings.setValue(kDigits, values.digits);
  settings.setValue(kObjectList, app.object_list_shown);
  settings.setValue(kNumberCorner, CornerNumber(values.number_corner));
  settings.setValue(kFigureAreaOnly, values.figure_area_only);
}

}  // namespace zuzever
