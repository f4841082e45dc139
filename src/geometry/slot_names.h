#pragma once
// What each input slot of a command asks for, in a few words: the status
// bar says it while the command waits, and the number dialog names its
// input by it.
#include <string>
#include <string_view>

#include "model/records.h"

namespace zuzever {

// The name of input slot `slot` (from 1) of `code` when it asks for `kind`,
// as marked Japanese text in the context "Slot"; empty when the slot asks
// for nothing the user gives.
std::string_view SlotName(std::string_view code, int slot, Int16 kind);
// The same in the interface language.
std::string SlotNameText(std::string_view code, int slot, Int16 kind);

}  // namespace zuzever
