/*
 * Reads settings text into keys and values, finds and changes them, and writes the text back with
 * unedited lines as they stood. Parse hands each line to a LineReader and stores it with the
 * positions of the key and value it holds; Format walks those lines later and replaces the ones
 * whose value was edited. Keys, values and lines refer to one another by position in vectors, so
 * nothing in them may be reordered or erased. The lookup maps hold strings folded by Lower, and
 * every search must fold the same way.
 */
#include "files/SettingsDocument.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "files/FileText.h"
#include "files/TextLines.h"
#include "platform/ComponentError.h"
#include "text/TextCase.h"

namespace {

const char* const kHeader =
    "# The Zibbo Rure: the settings of this user, kept by the game.\n"
    "# [Key\\Path] begins a key; below it \"Name\"=dword:N holds a 32-bit integer\n"
    "# and \"Name\"=\"text\" a string. %HH stands for the byte with that hex code:\n"
    "# %, \", [, ] and control characters are always written that way.\n";

// The bytes that would break a line or end a name early; everything else,
// UTF-8 included, is written as it is so that the file stays readable.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%' || c == '"' || c == '[' || c == ']'; }

// Going through unsigned char matters: as negative chars, UTF-8 bytes would compare below 0x20 and
// be escaped. "50%" becomes "50%25", since '%' is 0x25.
std::string Escape(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (NeedsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += char(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// '\r' counts as blank, so lines ending in "\r\n" parse like those ending in '\n'. Once a first
// non-blank exists, the search for the last one cannot fail.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

// Escaping leaves no bare quote inside the name or text, which is why reading may stop at the
// first quote it meets.
std::string ValueLine(const SettingsValue& value) {
  std::string line = '"' + Escape(value.name) + "\"=";
  if (const auto* number = std::get_if<std::int32_t>(&value.data))
    line += "dword:" + std::to_string(*number);
  else
    line += '"' + Escape(std::get<std::string>(value.data)) + '"';
  return line;
}

// Reads one file line at a time; every complaint names the file and line.
class LineReader {
 public:
  // Only a reference to the file name is kept, so that string must outlive the reader.
  LineReader(const std::string& fileName, int line) : fileName_(fileName), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw ComponentError(fileName_ + ":" + std::to_string(line_) + ": " + Printable(what));
  }

  // Undoes Escape and takes lower-case digits too: "%5B" gives 5 * 16 + 11 = 91, which is '['. A
  // '%' with fewer than two characters after it fails like one with wrong digits.
  std::string Unescape(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        out += text[i];
        continue;
      }
      const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
      const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
      if (high < 0 || low < 0) Fail("'%' must be followed by two hex digits");
      out += char(high * 16 + low);
      i += 2;
    }
    return out;
  }

  // A quoted text at the start of rest; rest moves past its closing quote.
  std::string Quoted(std::string_view& rest) const {
    const auto close = rest.find('"', 1);
    if (close == std::string_view::npos) Fail("a quoted text needs its closing '\"'");
    std::string text = Unescape(rest.substr(1, close - 1));
    rest = Trim(rest.substr(close + 1));
    return text;
  }

  // Expects rest already trimmed. The type comes from the spelling alone: dword:5 is an integer,
  // "5" in quotes a string.
  std::variant<std::int32_t, std::string> Data(std::string_view rest) const {
    constexpr std::string_view kDword = "dword:";
    if (rest.substr(0, kDword.size()) == kDword) {
      const std::string_view digits = rest.substr(kDword.size());
      std::int32_t value = 0;
      // from_chars skips no blanks and takes no '+', and it reports overflow. Comparing end with
      // the end of the digits also turns down "12x", where it would stop after 12.
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Fail("expected a whole number from -2147483648 to 2147483647 after 'dword:'");
      return value;
    }
    if (rest.empty() || rest[0] != '"') Fail("expected dword:NUMBER or \"TEXT\" after '='");
    std::string text = Quoted(rest);
    // The leading :: picks the free function; the member of the same name would hide it here.
    if (!rest.empty()) Fail("unexpected " + ::Quoted(rest) + " after the text");
    return text;
  }

 private:
  const std::string& fileName_;
  int line_;
};

}  // namespace

// "\A\\B\" becomes "A\B": a piece is added only when it has length, and a separator only when
// something stands before it.
std::string NormaliseKeyPath(std::string_view path) {
  std::string normal;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = std::min(path.find('\\', start), path.size());
    if (end > start) {
      if (!normal.empty()) normal += '\\';
      normal.append(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return normal;
}

std::string JoinKeyPath(std::string_view parent, std::string_view child) {
  if (child.empty()) return std::string(parent);
  if (parent.empty()) return std::string(child);
  return std::string(parent) + '\\' + std::string(child);
}

const SettingsValue* SettingsKey::Find(std::string_view name) const {
  const auto found = byName_.find(Lower(name));
  return found == byName_.end() ? nullptr : &values_[found->second];
}

bool SettingsKey::Set(std::string_view name, std::variant<std::int32_t, std::string> data) {
  // The map gets the position the new value is about to take, so the push_back must follow at
  // once, and edited_ must grow with values_.
  const auto [found, added] = byName_.try_emplace(Lower(name), values_.size());
  if (added) {
    values_.push_back({std::string(name), std::move(data)});
    edited_.push_back(false);
    return true;
  }
  SettingsValue& value = values_[found->second];
  // The variants differ when their types do, so replacing the integer 1 by the text "1" counts as
  // a change. The name keeps its first spelling.
  if (value.data == data) return false;
  value.data = std::move(data);
  edited_[found->second] = true;
  return true;
}

SettingsDocument::SettingsDocument() {
  // The root sits at position 0 under the empty path, where CreateKey starts.
  keys_.emplace_back("");
  byPath_.emplace("", 0);
  // Every header line must end in '\n': without one, end + 1 would wrap to 0 and this loop would
  // never finish.
  for (std::string_view header = kHeader; !header.empty();) {
    const auto end = header.find('\n');
    lines_.push_back({std::string(header.substr(0, end))});
    header.remove_prefix(end + 1);
  }
}

const SettingsKey* SettingsDocument::Find(std::string_view path) const {
  const auto found = byPath_.find(Lower(path));
  return found == byPath_.end() ? nullptr : &keys_[found->second];
}

// The reference holds only until another key is added, because keys_ may then move its elements.
const SettingsKey& SettingsDocument::Create(std::string_view path) { return CreateKey(path); }

// From the root down, one level at a time; each parent keeps the spelling
// it already has.
SettingsKey& SettingsDocument::CreateKey(std::string_view path) {
  std::size_t key = 0;
  std::size_t start = 0;
  while (start < path.size()) {
    const auto end = std::min(path.find('\\', start), path.size());
    // For "A\B\C" the prefixes looked up are "A", "A\B" and "A\B\C". The path must be normalised
    // already, as an empty name would become a level of its own.
    const auto [found, added] = byPath_.try_emplace(Lower(path.substr(0, end)), keys_.size());
    if (added) {
      // The new path joins the parent's stored spelling with the child as given: with "Game"
      // present, "GAME\Sound" makes "Game\Sound".
      keys_.emplace_back(JoinKeyPath(keys_[key].path_, path.substr(start, end - start)));
      changed_ = true;
    }
    key = found->second;
    start = end + 1;
  }
  return keys_[key];
}

void SettingsDocument::Set(std::string_view path, std::string_view name, std::variant<std::int32_t, std::string> data) {
  if (CreateKey(path).Set(name, std::move(data))) changed_ = true;
}

std::string SettingsDocument::Format() const {
  // Keys that have subkeys: every path's parents.
  std::unordered_set<std::string> parents{""};
  // "A\B\C" adds "a" and "a\b", but not itself.
  for (const SettingsKey& key : keys_)
    for (auto slash = key.path_.find('\\'); slash != std::string::npos; slash = key.path_.find('\\', slash + 1))
      parents.insert(Lower(std::string_view(key.path_).substr(0, slash)));
  // The last line of each key, heading or value, is where its new values go. A key whose heading
  // occurs twice gets them in the later place; -1 marks a key with no line at all.
  std::vector<int> lastLine(keys_.size(), -1);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].key >= 0) lastLine[std::size_t(lines_[i].key)] = int(i);

  std::string text(byteOrderMark_ ? kByteOrderMark : "");
  // Values before fromFile_ have lines of their own, so starting there writes none twice.
  auto newValues = [&](const SettingsKey& key) {
    for (std::size_t v = key.fromFile_; v < key.values_.size(); ++v) text += ValueLine(key.values_[v]) + '\n';
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const SettingsKey* key = line.key >= 0 ? &keys_[std::size_t(line.key)] : nullptr;
    const bool edited = key && line.value >= 0 && key->edited_[std::size_t(line.value)];
    text += edited ? ValueLine(key->values_[std::size_t(line.value)]) : line.text;
    text += '\n';
    if (key && lastLine[std::size_t(line.key)] == int(i)) newValues(*key);
  }
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    const SettingsKey& key = keys_[k];
    // Keys with lines were handled above. An empty key with subkeys is left out because CreateKey
    // makes it again when a subkey's heading is read.
    if (lastLine[k] >= 0 || (key.values_.empty() && parents.count(Lower(key.path_)))) continue;
    text += "\n[" + Escape(key.path_) + "]\n";
    newValues(key);
  }
  return text;
}

SettingsDocument SettingsDocument::Parse(std::string_view text, const std::string& fileName) {
  SettingsDocument document;
  // The explaining header belongs to new documents; a file read brings its own comments.
  document.lines_.clear();
  // Editors on other systems open a UTF-8 file with a byte-order mark; the
  // file keeps it when it is written again.
  document.byteOrderMark_ = text.starts_with(kByteOrderMark);
  if (document.byteOrderMark_) text.remove_prefix(kByteOrderMark.size());
  int current = -1;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    // raw keeps the indentation and any '\r' for writing back, while the trimmed line is used only
    // for parsing.
    const std::string_view raw = text.substr(start, end - start);
    const std::string_view line = Trim(raw);
    start = end + 1;
    const LineReader reader(fileName, ++lineNumber);
    Line kept{std::string(raw)};
    // Blank and comment lines keep key -1, so Format copies them and never puts new values after
    // them.
    if (line.empty() || line[0] == '#') {
    } else if (line[0] == '[') {
      if (line.back() != ']') reader.Fail("a key needs its closing ']'");
      // Unescaping comes first, so "%5C" turns into a backslash and separates names like one typed
      // plainly. "[]" gives the empty path, the root.
      const std::string path = NormaliseKeyPath(reader.Unescape(line.substr(1, line.size() - 2)));
      if (path.size() > kLongestKeyPath)
        reader.Fail("a key path longer than " + std::to_string(kLongestKeyPath) + " bytes");
      const SettingsKey& key = document.CreateKey(path);
      // A position is kept rather than a reference, since a later heading may make keys_ move.
      current = int(document.byPath_.at(Lower(key.path_)));
      kept.key = current;
    } else if (line[0] == '"') {
      if (current < 0) reader.Fail("a value before the first [key]");
      std::string_view rest = line;
      const std::string name = reader.Quoted(rest);
      if (rest.empty() || rest[0] != '=') reader.Fail("expected '=' after the name");
      SettingsKey& key = document.keys_[std::size_t(current)];
      key.Set(name, reader.Data(Trim(rest.substr(1))));
      // So far every value came from the file, so the count moves along with each one.
      key.fromFile_ = key.values_.size();
      kept.key = current;
      // A name given twice leads both lines to the same value, which holds the later data. Once
      // edited, both lines are written with the new data.
      kept.value = int(key.byName_.at(Lower(name)));
      key.values_[std::size_t(kept.value)].line = lineNumber;
    } else {
      reader.Fail("expected [key], \"name\"=value or a # comment");
    }
    document.lines_.push_back(std::move(kept));
  }
  // What was read is as it was: a change is what comes after.
  for (SettingsKey& key : document.keys_) key.edited_.assign(key.values_.size(), false);
  document.changed_ = false;
  return document;
}
