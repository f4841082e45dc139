#pragma once
// Handlers of the core run one at a time. A message box or an input box
// runs a nested event loop inside a handler; what arrives meanwhile waits
// here and runs, in order, once the running handler has returned.
#include <deque>
#include <functional>

namespace zuzever {

class EventGate {
 public:
  using Handler = std::function<void()>;

  // Called after every handler that ran, deferred ones included.
  explicit EventGate(Handler after_each) : after_each_(std::move(after_each)) {}

  // Runs the handler now, or after the running one when one is running.
  void Run(Handler handler);
  // Forgets what waits: nothing more is to be handled.
  void DropWaiting() { waiting_.clear(); }
  bool Busy() const { return busy_; }

 private:
  Handler after_each_;
  std::deque<Handler> waiting_;
  bool busy_ = false;
};

}  // namespace zuzever
