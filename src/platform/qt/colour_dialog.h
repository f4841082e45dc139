#pragma once
// The choice of a locus colour: the 16 palette colours as swatches, the
// current one marked; 0 leaves no trace.
#include <optional>

class QWidget;

namespace zuzever {

class Notices;

// The chosen colour, or nothing when the dialog was closed or cancelled.
std::optional<int> RunColourDialog(QWidget* parent, Notices& notices, int current);

}  // namespace zuzever
