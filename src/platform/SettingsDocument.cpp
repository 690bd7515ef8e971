/*
 * Holds settings as a flat list of keys, each with its full path and its values, and converts the
 * list to and from an editable text. Parse takes one line at a time: a [key] line finds or creates
 * the current key, and value lines below it are stored there. Format writes the list back in its
 * own order, escaping the bytes that Parse treats as syntax. Paths and names are compared without
 * regard to case, and the spelling stored first is kept. Comments are skipped in parsing, so they
 * do not survive a round trip; Format writes its own header.
 */
#include "platform/SettingsDocument.h"

#include <algorithm>
#include <charconv>

#include "platform/ComponentError.h"
#include "platform/TextCase.h"

namespace {

const char* const kHeader =
    "# The Zibbo Rure: the settings of this user, kept by the game.\n"
    "# [Key\\Path] begins a key; below it \"Name\"=dword:N holds a 32-bit integer\n"
    "# and \"Name\"=\"text\" a string. %HH stands for the byte with that hex code:\n"
    "# %, \", [, ] and control characters are always written that way.\n";

// The bytes that would break a line or end a name early; everything else,
// UTF-8 included, is written as it is so that the file stays readable.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%' || c == '"' || c == '[' || c == ']'; }

// The loop variable is unsigned so that bytes from 0x80 up neither count as control characters nor
// give a negative index into kHex. A '%' becomes "%25" and a quote "%22".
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

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// True at any depth: "A\B\C" lies under "A". The backslash test keeps "AB" from counting as a
// subkey of "A".
bool IsSubkeyPath(std::string_view path, std::string_view parent) {
  return path.size() > parent.size() && path[parent.size()] == '\\' &&
         EqualsIgnoringCase(path.substr(0, parent.size()), parent);
}

// Reads one file line at a time; every complaint names the file and line.
class LineReader {
 public:
  LineReader(const std::string& fileName, int line) : fileName_(fileName), line_(line) {}

  // Always throws, so the methods below need no return after it and Parse never hands out a
  // half-read document.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ComponentError(fileName_ + ":" + std::to_string(line_) + ": " + what);
  }

  std::string Unescape(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        out += text[i];
        continue;
      }
      // A digit beyond the end of the text counts as -1, so a '%' cut short fails like one with
      // wrong digits. "%41" gives 4 * 16 + 1 = 65, the letter A.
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
    // The caller has checked that rest starts with a quote, so the search begins at 1. It runs on
    // the escaped text: a %22 inside does not close it, and unescaping first would end the text
    // early.
    const auto close = rest.find('"', 1);
    if (close == std::string_view::npos) Fail("a quoted text needs its closing '\"'");
    std::string text = Unescape(rest.substr(1, close - 1));
    rest = Trim(rest.substr(close + 1));
    return text;
  }

  std::variant<std::int32_t, std::string> Data(std::string_view rest) const {
    constexpr std::string_view kDword = "dword:";
    if (rest.substr(0, kDword.size()) == kDword) {
      const std::string_view digits = rest.substr(kDword.size());
      std::int32_t value = 0;
      // The number is decimal and may be negative. from_chars reports a value outside 32 bits as
      // an error instead of wrapping it, and the end test refuses trailing characters.
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Fail("expected a whole number from -2147483648 to 2147483647 after 'dword:'");
      return value;
    }
    if (rest.empty() || rest[0] != '"') Fail("expected dword:NUMBER or \"TEXT\" after '='");
    std::string text = Quoted(rest);
    if (!rest.empty()) Fail("unexpected '" + std::string(rest) + "' after the text");
    return text;
  }

 private:
  // Only a reference, so the file name must outlive the reader; Parse makes a new reader for each
  // line.
  const std::string& fileName_;
  int line_;
};

}  // namespace

// Drops empty parts, so leading, trailing and doubled backslashes vanish: "\A\\B\" becomes "A\B".
std::string NormaliseKeyPath(std::string_view path) {
  std::string normal;
  std::size_t start = 0;
  // The bound includes path.size() so that the step past a last part, to size + 1, is what ends
  // the loop. A start equal to the size still makes a valid, empty part.
  while (start <= path.size()) {
    const auto end = std::min(path.find('\\', start), path.size());
    normal = JoinKeyPath(normal, path.substr(start, end - start));
    start = end + 1;
  }
  return normal;
}

std::string JoinKeyPath(std::string_view parent, std::string_view child) {
  if (child.empty()) return std::string(parent);
  if (parent.empty()) return std::string(child);
  return std::string(parent) + '\\' + std::string(child);
}

SettingsValue* SettingsKey::Find(std::string_view name) {
  for (SettingsValue& value : values)
    if (EqualsIgnoringCase(value.name, name)) return &value;
  return nullptr;
}

// An existing value keeps its place and the spelling of its name; only the data changes.
void SettingsKey::Set(std::string_view name, std::variant<std::int32_t, std::string> data) {
  if (SettingsValue* value = Find(name))
    value->data = std::move(data);
  else
    values.push_back({std::string(name), std::move(data)});
}

// The root key, with an empty path, is there from the start. Create relies on it: its recursion
// towards the parent ends when Find("") succeeds.
SettingsDocument::SettingsDocument() { keys_.push_back({}); }

SettingsKey* SettingsDocument::Find(std::string_view path) {
  for (SettingsKey& key : keys_)
    if (EqualsIgnoringCase(key.path, path)) return &key;
  return nullptr;
}

// Also creates the missing parents. The path must have no empty parts, as NormaliseKeyPath leaves
// it. With "SOFTWARE" present, creating "Software\Game" adds "SOFTWARE\Game".
SettingsKey& SettingsDocument::Create(std::string_view path) {
  if (SettingsKey* key = Find(path)) return *key;
  const auto slash = path.rfind('\\');
  const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The parent keeps the spelling it already has.
  std::string full = JoinKeyPath(Create(slash == std::string_view::npos ? "" : path.substr(0, slash)).path, leaf);
  keys_.push_back({std::move(full), {}});
  return keys_.back();
}

bool SettingsDocument::HasSubkeys(const SettingsKey& key) const {
  for (const SettingsKey& other : keys_)
    if (IsSubkeyPath(other.path, key.path)) return true;
  return false;
}

std::string SettingsDocument::Format() const {
  std::string text = kHeader;
  for (const SettingsKey& key : keys_) {
    // A key without values is left out when reading its subkeys will create it again; an empty key
    // with no subkeys is written, or it would be lost. The root is tested by its empty path
    // because IsSubkeyPath finds nothing under an empty parent.
    if (key.values.empty() && (key.path.empty() || HasSubkeys(key))) continue;
    text += "\n[" + Escape(key.path) + "]\n";
    for (const SettingsValue& value : key.values) {
      text += '"' + Escape(value.name) + "\"=";
      if (const auto* number = std::get_if<std::int32_t>(&value.data))
        text += "dword:" + std::to_string(*number);
      else
        text += '"' + Escape(std::get<std::string>(value.data)) + '"';
      text += '\n';
    }
  }
  return text;
}

SettingsDocument SettingsDocument::Parse(std::string_view text, const std::string& fileName) {
  SettingsDocument document;
  SettingsKey* current = nullptr;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank and comment lines are skipped, so messages give the line's true place
    // in the file.
    const LineReader reader(fileName, ++lineNumber);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // A lone "[" fails here, so the line has at least two characters when size() - 2 is taken
      // below. "[]" names the root.
      if (line.back() != ']') reader.Fail("a key needs its closing ']'");
      // Unescaping comes before the path is split, so a %5C separates parts just as a plain
      // backslash does.
      current = &document.Create(NormaliseKeyPath(reader.Unescape(line.substr(1, line.size() - 2))));
    } else if (line[0] == '"') {
      if (!current) reader.Fail("a value before the first [key]");
      std::string_view rest = line;
      const std::string name = reader.Quoted(rest);
      if (rest.empty() || rest[0] != '=') reader.Fail("expected '=' after the name");
      current->Set(name, reader.Data(Trim(rest.substr(1))));
      // Find cannot give null here, as Set has just stored the name. When a name is repeated under
      // a key, the last data and its line number stand.
      current->Find(name)->line = lineNumber;
    } else {
      reader.Fail("expected [key], \"name\"=value or a # comment");
    }
  }
  return document;
}
