#pragma once
// On/off menu items as a screen reader should hear them: saying "オン" or
// "オフ" in their description. Qt's own menu items keep from the
// accessibility bus that they are checkable, so an off item would sound
// like any other.

namespace zuzever {

// Answers for the actions of on/off items from now on; once is enough.
void SpeakOnOffItemsWithTheirState();

}  // namespace zuzever
