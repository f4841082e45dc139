#pragma once
// On/off menu items as a screen reader should hear them: check boxes that
// say "checked" or "not checked". Qt's own menu items keep that they are
// checkable from the accessibility bus, so an off item sounds like any other.

namespace zuzever {

// Answers for the actions of on/off items from now on; once is enough.
void SpeakOnOffItemsAsCheckBoxes();

}  // namespace zuzever
