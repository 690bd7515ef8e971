#pragma once
#include <string_view>

// The mark some editors (those on Windows above all) put at the start of a
// UTF-8 file; it is no part of the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of a text in place, without copying the text: a recording is
// read line by line while it is held once. A line ends at '\n', "\r\n" or a
// '\r' alone, so that a file keeps its lines whatever system's editor saved
// it; the last line ends with or without one. A byte-order mark at the
// text's start is skipped.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  }

  // The next line, without its line end; false once the text is through.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const auto end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = std::string_view();
      return true;
    }
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crlf ? 2 : 1));
    return true;
  }

 private:
  std::string_view rest_;
};
