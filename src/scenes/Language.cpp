/*
 * Finds English texts by using the Turkish text itself as the key, compared whole, so rewording a
 * Turkish line at a call site loses its translation.
 */
#include "scenes/Language.h"

namespace {
constexpr std::string_view kSlot = "%s";
}  // namespace

std::optional<Language> LanguageNamed(std::string_view code) {
  if (code == "tr") return Language::Turkish;
  if (code == "en") return Language::English;
  return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "tr"; }

std::string_view Shown(Language language, std::string_view turkish) {
  if (language == Language::Turkish) return turkish;
  for (const EnglishLine& line : EnglishLines())
    if (turkish == line.turkish) return line.english;
  return turkish;
}

std::string ShownWith(Language language, std::string_view turkish, std::string_view text) {
  std::string line(Shown(language, turkish));
  // Fills the first slot only; a line without one, like the Turkish "Game Over" prompt, drops
  // text.
  if (const auto slot = line.find(kSlot); slot != std::string::npos) line.replace(slot, kSlot.size(), text);
  return line;
}
