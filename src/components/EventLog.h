#pragma once
#include <string>
#include <utility>
#include <vector>

// What happened during a frame ("sound:NAME", "scene:2", "fade:0:300", ...),
// collected for the trace of a headless run. Recording costs nothing when no
// one reads it.
class EventLog {
 public:
  void Add(std::string event) {
    if (enabled_) events_.push_back(std::move(event));
  }
  void Enable() { enabled_ = true; }
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  bool enabled_ = false;
  std::vector<std::string> events_;
};
