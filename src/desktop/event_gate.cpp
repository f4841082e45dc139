/*
 * Runs queued handlers one after another, calling the after-each hook after each; a nested call
 * only queues.
 */
#include "desktop/event_gate.h"


namespace zuzever {

void EventGate::Run(Handler handler) {
  waiting_.push_back(std::move(handler));
  if (busy_) return;
  busy_ = true;
  while (!waiting_.empty()) {
    Handler next = std::move(waiting_.front());
    waiting_.pop_front();
    next();
    if (after_each_) after_each_();
  }
  busy_ = false;
}

}  // namespace zuzever
