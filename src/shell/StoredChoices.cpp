/*
 * Keeps one table of the game's stored choices and does all reading, checking, resolving and
 * writing of them by its rows. At start the settings file is read into values and problems, and
 * ResolveChoices then settles each field of GameOptions from the command line, the file or the
 * default. Values are keyed by the address of their row, so rows must be passed by reference and
 * never copied. Text from the command line, a recording or a row's default goes through
 * ParseChoiceArgument, while values in the file go through ReadStoredChoice, whose errors also say
 * what is used instead.
 */
#include "shell/StoredChoices.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "files/FileText.h"
#include "platform/ComponentError.h"
#include "shell/GameOptions.h"
#include "shell/WebAddress.h"

namespace {

using Type = StoredChoice::Type;

// Where a run keeps a row's value: one field of GameOptions, read and set
// through the same member, flipped for a flag the game keeps the other way
// round.
template <auto Field>
ChoiceValue Now(const GameOptions& game) {
  return game.*Field;
}
template <auto Field>
void Use(GameOptions& game, const ChoiceValue& value) {
  // The value must hold exactly the field's type, or std::get throws; a row's type therefore has
  // to agree with the field it names. The reference that decltype gives for game.*Field is
  // stripped to get that type.
  game.*Field = std::get<std::remove_cvref_t<decltype(game.*Field)>>(value);
}
// For a field that says the opposite of the stored value: full screen stored as 1 means
// startWindowed is false, and sound stored as 1 means noSound is false. Now and set must both be
// the flipped ones in a row, or a value would change each time it is read back.
template <auto Field>
ChoiceValue NowNot(const GameOptions& game) {
  return !(game.*Field);
}
template <auto Field>
void UseNot(GameOptions& game, const ChoiceValue& value) {
  game.*Field = !std::get<bool>(value);
}
template <int Action>
ChoiceValue NowKeys(const GameOptions& game) {
  return game.controls.keys[Action];
}
template <int Action>
void UseKeys(GameOptions& game, const ChoiceValue& value) {
  game.controls.keys[Action] = std::get<ActionKeys>(value);
}

// An action's keys, below the controls key under the action's name; keys
// are today's, as the key table gives them.
template <int Action>
constexpr StoredChoice ActionRow(const char* keys) {
  // The one index picks the name and the slot in controls.keys, for reading and for setting, so a
  // row cannot show one action's keys and change another's.
  return {.key = kControlsKey, .value = kActionNames[Action], .type = Type::Keys, .byDefault = keys,
          .meaning = "the keys of one action, one to three key names as scripts spell them",
          .otherwise = "today's keys are used", .recorded = true,
          .dialogLine = kActionNames[Action],
          .now = NowKeys<Action>, .use = UseKeys<Action>};
}

// The rows in the order they are read and their problems named; the
// controls' rows are named after kActionNames.
const StoredChoice kTable[] = {
    {.key = kOptionsKey, .value = kFullScreenValue, .type = Type::Flag, .byDefault = "1",
     .meaning = "the display mode the game starts in: 1 full screen, 0 a window",
     .option = "--window", .switchValue = "0",
     .optionHelp = "Start in a window this time (F4, Esc or Alt+Enter switch, and the game remembers the mode you "
                   "leave it in).",
     .dialogLine = "Start Full Screen", .dialogReadWhenMade = true,
     .now = NowNot<&GameOptions::startWindowed>, .use = UseNot<&GameOptions::startWindowed>},
    {.key = kOptionsKey, .value = kForceFeedbackValue, .type = Type::Flag, .byDefault = "1",
     .meaning = "the pad's rumble: 1 on, 0 off", .dialogLine = "Force FeedBack Enabled", .dialogReadWhenMade = true,
     .now = Now<&GameOptions::forceFeedback>, .use = Use<&GameOptions::forceFeedback>},
    {.key = kOptionsKey, .value = kSoundValue, .type = Type::Flag, .byDefault = "1", .meaning = "sound: 1 on, 0 off",
     .option = "--no-sound", .switchValue = "0",
     .optionHelp = "Start with sound switched off this time.",
     .now = NowNot<&GameOptions::noSound>, .use = UseNot<&GameOptions::noSound>},
    {.key = kOptionsKey, .value = kShowFpsValue, .type = Type::Flag, .byDefault = "0",
     .meaning = "the frame-rate display: 1 shown, 0 not", .recorded = true,
     .now = Now<&GameOptions::showFps>, .use = Use<&GameOptions::showFps>},
    {.key = kOptionsKey, .value = kScaleValue, .type = Type::Number, .least = 1, .most = kLargestScale,
     .byDefault = "1", .meaning = "the window's scale, a whole factor from 1 to 16", .what = "a window scale",
     .otherwise = "scale 1 is used", .option = "--scale", .argument = "N",
     .optionHelp = "Enlarge the window by a whole factor N this time, from 1 to 16; a factor too large for the "
                   "screen is lowered to the largest that fits. Options > Seçenekler... stores one.",
     .dialogLine = "Window scale", .now = Now<&GameOptions::scale>, .use = Use<&GameOptions::scale>},
    {.key = kOptionsKey, .value = kLanguageValue, .type = Type::Language, .byDefault = "tr",
     .meaning = "the game's texts: \"tr\" Turkish, \"en\" English", .otherwise = "Turkish is used",
     .recorded = true, .option = "--language", .argument = "tr|en",
     .optionHelp = "The game's texts in Turkish (as it was written) or in English, this time.",
     .dialogLine = "Language", .now = Now<&GameOptions::language>, .use = Use<&GameOptions::language>},
    {.key = kOptionsKey, .value = kSoftenFlashesValue, .type = Type::Flag, .byDefault = "0",
     .meaning = "gentler flashes: 1 flashes and fades go at most half-way to their colour", .recorded = true,
     .option = "--soften-flashes", .switchValue = "1",
     .optionHelp = "Flashes and fades go at most half-way to their colour, for players sensitive to flashing light "
                   "(stored as \"SoftenFlashes\"=dword:1).",
     .now = Now<&GameOptions::softenFlashes>, .use = Use<&GameOptions::softenFlashes>},
    ActionRow<0>("K Up Num8"),
    ActionRow<1>("J Down Num2"),
    ActionRow<2>("H Left Num4"),
    ActionRow<3>("L Right Num6"),
    ActionRow<4>("Z Space"),
    {.key = kControlsKey, .value = kFireButtonName, .type = Type::Number, .least = 1, .most = kPadButtonCount,
     .byDefault = "1", .meaning = "the pad button that fires, from 1 to 32", .what = "a pad button",
     .otherwise = "button 1 fires", .recorded = true, .dialogLine = "Pad fire button",
     .now = [](const GameOptions& game) { return ChoiceValue(game.controls.fireButton + 1); },
     .use = [](GameOptions& game, const ChoiceValue& value) { game.controls.fireButton = std::get<int>(value) - 1; }},
    // Read when "Visit Vostrak Web!" or the ending needs it (WebAddress.h).
    {.key = kWebAddressKey, .value = kWebAddressValue, .type = Type::Text, .byDefault = kDefaultWebAddress.data(),
     .meaning = "the page that \"Visit Vostrak Web!\" opens and the ending names", .readWhenUsed = true,
     .recorded = true,
     .option = "--web-address", .argument = "URL",
     .optionHelp = "The page that \"Visit Vostrak Web!\" opens, for this run.",
     .now = Now<&GameOptions::webAddress>, .use = Use<&GameOptions::webAddress>},
};

// A value that cannot be used, named by its file and line; what the file
// holds is quoted with its control bytes escaped.
std::string Damaged(const TRegistry& settings, const StoredChoice& choice, const std::string& reason) {
  // The reason may quote text from the file, so the whole message is escaped, not just the value's
  // name.
  return Printable(settings.ShownName() + ":" + std::to_string(settings.ValueLine(choice.value)) + ": \"" +
                   choice.value + "\" " + reason);
}

// These are the two types kept as a dword. ReadStoredChoice and StoreChoices make the same
// division, so a new type has to be placed alike in all three.
bool HoldsNumber(const StoredChoice& choice) { return choice.type == Type::Flag || choice.type == Type::Number; }

// What is used in place of a value that cannot be.
std::string Otherwise(const StoredChoice& choice) {
  // A row without its own wording gets one built from its default: for sound that is "the default,
  // dword:1, is used".
  if (choice.otherwise) return choice.otherwise;
  return std::string("the default, ") + (HoldsNumber(choice) ? "dword:" : "") + choice.byDefault + ", is used";
}

// A value of the other type than its row's.
std::string WrongType(const StoredChoice& choice) {
  return HoldsNumber(choice) ? "is a number (\"" + std::string(choice.value) + "\"=dword:N), not a text; " + Otherwise(choice)
                             : "is a text in quotes, not a number; " + Otherwise(choice);
}

std::string Range(const StoredChoice& choice) {
  return std::to_string(choice.least) + " to " + std::to_string(choice.most);
}

int InRange(const StoredChoice& choice, std::int32_t number) {
  // Both limits are allowed. A stored pad button of 0 is below the least, 1, and the message ends
  // with "not 0; button 1 fires". Every Number row needs its what text, which is joined in without
  // a null check.
  if (number < choice.least || number > choice.most)
    throw std::invalid_argument(std::string("is ") + choice.what + " from " + Range(choice) + ", not " +
                                std::to_string(number) + "; " + Otherwise(choice));
  return number;
}

Language LanguageOf(const StoredChoice& choice, const std::string& code) {
  const std::optional<Language> language = LanguageNamed(code);
  if (!language) throw std::invalid_argument("is \"tr\" or \"en\", not \"" + Printable(code) + "\"; " + Otherwise(choice));
  return *language;
}

ActionKeys KeysOf(const StoredChoice& choice, const std::string& names) {
  try {
    return ParseActionKeys(names);
  } catch (const std::invalid_argument& error) {
    // The parser's reason is kept and the fallback added to it, since the parser knows nothing of
    // the row.
    throw std::invalid_argument(std::string("cannot be used: ") + error.what() + "; " + Otherwise(choice));
  }
}

// Reads each row of the open key's that is read at start; every value that
// cannot be used is named.
void ReadKey(const TRegistry& settings, const char* key, StoredChoices& choices) {
  for (const StoredChoice& choice : kTable) {
    // The keys are compared as text, not as pointers. Rows read when used are passed over, so a
    // bad value in one of them is not among the problems named at start.
    if (std::string_view(choice.key) != key || choice.readWhenUsed) continue;
    try {
      // A value that is not in the file leaves no entry, which is how ResolveChoices knows to take
      // the default.
      if (std::optional<ChoiceValue> value = ReadStoredChoice(settings, choice)) choices.values[&choice] = *value;
    } catch (const std::invalid_argument& error) {
      // The error is caught for each row, so one bad value does not keep the rest from being read.
      // It leaves no entry either, so the default is played.
      choices.problems.push_back(Damaged(settings, choice, error.what()));
    }
  }
}

}  // namespace

// The table lives as long as the program, so the span and the addresses of its rows may be kept.
std::span<const StoredChoice> StoredChoiceTable() { return kTable; }

const StoredChoice& Choice(std::string_view value) {
  // Only the value's name is compared, not its key, so names must be unique over the whole table;
  // of two alike, the first would be found.
  const auto found =
      std::find_if(std::begin(kTable), std::end(kTable), [&](const StoredChoice& choice) { return value == choice.value; });
  // A name that is not in the table is a mistake in the program, not in the player's file, hence a
  // logic_error.
  if (found == std::end(kTable)) throw std::logic_error("no stored choice \"" + std::string(value) + "\"");
  return *found;
}

std::optional<ChoiceValue> StoredChoices::Stored(std::string_view value) const {
  // Finds nothing for a value that is absent, was unusable or belongs to a row read when used;
  // problems tells of the unusable ones.
  const auto found = values.find(&Choice(value));
  if (found == values.end()) return std::nullopt;
  return found->second;
}

// The row's key must already be open in settings. No value gives none, and an unusable one raises
// std::invalid_argument, so callers can tell the two apart.
std::optional<ChoiceValue> ReadStoredChoice(const TRegistry& settings, const StoredChoice& choice) {
  if (!settings.ValueExists(choice.value)) return std::nullopt;
  // The file was read by ValueExists: a read that fails now is of a value
  // of the other type.
  const auto integer = [&] {
    try {
      return settings.ReadInteger(choice.value);
    } catch (const ComponentError&) {
      throw std::invalid_argument(WrongType(choice));
    }
  };
  const auto text = [&] {
    try {
      return settings.ReadString(choice.value);
    } catch (const ComponentError&) {
      throw std::invalid_argument(WrongType(choice));
    }
  };
  switch (choice.type) {
    // Any number but 0 counts as on, so dword:2 reads as true; flags have no range to fail.
    case Type::Flag: return integer() != 0;
    case Type::Number: return InRange(choice, integer());
    case Type::Language: return LanguageOf(choice, text());
    case Type::Keys: return KeysOf(choice, text());
    // A text is taken as it stands, even when empty; whoever uses it has to judge it.
    case Type::Text: return text();
  }
  return std::nullopt;
}

StoredChoices ReadStoredChoices(const SettingsStore& store) {
  StoredChoices choices;
  try {
    TRegistry settings = store();
    // One TRegistry serves both keys in turn, and a key that cannot be opened is passed over. A
    // row under another key must be read when used, as the web address is, or its key must be
    // added here.
    for (const char* key : {kOptionsKey, kControlsKey})
      if (settings.OpenKey(key, false)) ReadKey(settings, key, choices);
  } catch (const ComponentError&) {
    // The whole file is damaged: the options dialog says so at start.
  }
  // After an error this still returns whatever was read before it; what is lacking falls to the
  // defaults.
  return choices;
}

void ResolveChoices(GameOptions& game, const ChoiceValues& overrides, const StoredChoices& stored) {
  for (const StoredChoice& choice : kTable) {
    // The command line's value wins over the file's, and the file's over the default. A row read
    // when used is set only from the command line; otherwise its field is left alone, and an empty
    // one tells InPlay in RecordedChoices.cpp to look in the store.
    if (const auto given = overrides.find(&choice); given != overrides.end())
      choice.use(game, given->second);
    else if (choice.readWhenUsed)
      continue;
    else if (const auto kept = stored.values.find(&choice); kept != stored.values.end())
      choice.use(game, kept->second);
    else
      choice.use(game, DefaultChoice(choice));
  }
  // Problems are handed on even for a row that the command line overrides, since the file still
  // holds the bad value.
  game.settingsProblems = stored.problems;
}

ChoiceValue ParseChoiceArgument(const StoredChoice& choice, const std::string& text) {
  switch (choice.type) {
    case Type::Number: {
      int number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // from_chars stops at the first character that is no digit, so "4x" reads as 4 and only the
      // check of end refuses it. It also fails on empty text, on a leading space or plus sign, and
      // on a number too large for an int.
      if (error != std::errc() || end != text.data() + text.size() || number < choice.least || number > choice.most)
        throw std::invalid_argument("takes a whole number from " + Range(choice) + ", not " + Quoted(text));
      return number;
    }
    case Type::Language:
      if (const std::optional<Language> language = LanguageNamed(text)) return *language;
      throw std::invalid_argument("takes tr or en, not " + Quoted(text));
    // Anything but "0" is on, so callers that need strictness check first, as RecordedChoiceValue
    // does. The "0" of --window gives false here, which UseNot turns into startWindowed = true.
    case Type::Flag: return text != "0";
    case Type::Keys: return ParseActionKeys(text);
    case Type::Text: return text;
  }
  return text;
}

// The reverse of ParseChoiceArgument: the text it gives can be parsed back by the same row. The
// value must hold the type the row calls for, or std::get throws.
std::string ChoiceText(const StoredChoice& choice, const ChoiceValue& value) {
  switch (choice.type) {
    case Type::Flag: return std::get<bool>(value) ? "1" : "0";
    case Type::Number: return std::to_string(std::get<int>(value));
    case Type::Language: return LanguageCode(std::get<Language>(value));
    case Type::Keys: return KeyNames(std::get<ActionKeys>(value));
    case Type::Text: return std::get<std::string>(value);
  }
  return "";
}

// Defaults pass the same checks as typed text, so a default outside its row's own limits raises
// std::invalid_argument as soon as it is needed.
ChoiceValue DefaultChoice(const StoredChoice& choice) { return ParseChoiceArgument(choice, choice.byDefault); }

void StoreChoice(const SettingsStore& store, const StoredChoice& choice, const ChoiceValue& value) {
  StoreChoices(store, {{&choice, value}});
}

void StoreChoices(const SettingsStore& store, const ChoiceValues& values) {
  // All values are gathered first and written by one call, so that changing several choices at
  // once does not write the file several times.
  std::vector<TRegistry::ValueWrite> writes;
  for (const auto& [choice, value] : values) {
    TRegistry::ValueWrite& write = writes.emplace_back(TRegistry::ValueWrite{choice->key, choice->value, {}});
    // Flags and numbers go in as integers, the rest as text, which is what ReadStoredChoice
    // expects; a flag kept as the text "1" would be refused as the wrong type.
    if (choice->type == Type::Flag)
      write.data = std::int32_t(std::get<bool>(value));
    else if (choice->type == Type::Number)
      write.data = std::int32_t(std::get<int>(value));
    else
      write.data = ChoiceText(*choice, value);
  }
  store().WriteValues(writes);
}
