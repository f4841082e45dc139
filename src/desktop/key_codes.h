#pragma once
// The virtual key code the canvas passes on for a Qt key.
namespace zuzever {

// Keys without a code of their own.
constexpr int kOtherKey = 0;

// Enter 13, Escape 27, the arrows 37 to 40; letters, digits and the space
// bar keep their character codes; every other key is kOtherKey.
int VirtualKeyCode(int qt_key);

}  // namespace zuzever
