#pragma once
// The two ways the program tells the user something went wrong: the beep and
// a message box with an OK button. Evaluation and drawing need nothing more
// of the platform.
#include <string>

namespace zuzever {

class Notices {
 public:
  virtual ~Notices() = default;
  virtual void Beep() = 0;
  // Modal message box with an OK button and the application title.
  virtual void MessageBox(const std::string& text) = 0;
};

}  // namespace zuzever
