#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The language of the game's own texts: Turkish, as the game was written,
// or English at the player's choice (--language en, or the options dialog,
// stored as "Language"="en"). Texts that were English already stay as they
// are in both. A run keeps the language it shows in (scenes/RunState.h).
enum class Language { Turkish, English };

// "tr" or "en", as the command line and the settings file spell them.
std::optional<Language> LanguageNamed(std::string_view code);
const char* LanguageCode(Language language);

// A Turkish text of the game and the English line that stands in its place.
// Points is the size of the canvas font it is drawn in; 0 for texts of the
// menus and message boxes, which size themselves to their text. A line may
// hold one "%s", where the caller puts a text of its own; an English line
// may hold one where its Turkish line, which stays as it was, has none.
struct EnglishLine {
  const char* turkish;
  const char* english;
  int points;
};
std::span<const EnglishLine> EnglishLines();

// The text as the player reads it in language: the Turkish text itself, or
// in English its English line (a text without one stays as it is).
std::string_view Shown(Language language, std::string_view turkish);
// The same for a line with a "%s", filled with text.
std::string ShownWith(Language language, std::string_view turkish, std::string_view text);
