#pragma once
#include <map>
#include <string>
#include <vector>

// The keys the page reports held, by their physical code, so that a key
// that two places give (both Shift keys) stays down until both are up.
class WebKeyboard {
 public:
  void Press(const std::string& code, int virtualKey) { held_[code] = virtualKey; }
  void Release(const std::string& code) { held_.erase(code); }
  // Lets go of every key (the page lost the focus); returns their codes.
  std::vector<int> ReleaseAll();
  bool KeyDown(int virtualKey) const;

 private:
  std::map<std::string, int> held_;
};
