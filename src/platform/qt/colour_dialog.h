#pragma once
// The choice of a locus's or an object's colour: the palette colours that
// the use offers as swatches, the current one marked; a locus's 0 leaves no
// trace.
#include <optional>

#include "platform/platform.h"

class QWidget;

namespace zuzever {

// The chosen colour, or nothing when the dialog was closed or cancelled.
std::optional<int> RunColourDialog(QWidget* parent, Notices& notices, int current, ColourUse use);

}  // namespace zuzever
