#pragma once
#include <string_view>

// The lines of a text in place, as std::getline splits them (at '\n', the
// last one with or without it), without copying the text: a recording is
// read line by line while it is held once.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}

  // The next line, without its '\n'; false once the text is through.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const auto end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return true;
  }

 private:
  std::string_view rest_;
};
