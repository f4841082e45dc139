#pragma once
// What the program calls itself in its windows.
#include "model/interface_text.h"

namespace zuzever {

inline constexpr const char* kProgramTitle = "Zuzever";
inline constexpr const char* kProgramVersion = "1.0.0";
inline constexpr const char* kProgramNotice =
    TEXT_NOOP("AboutBox", "図形を一歩ずつ作図し,点を動かして性質を調べる動的幾何ソフトです。");

}  // namespace zuzever
