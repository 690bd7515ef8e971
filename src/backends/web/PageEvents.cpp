/*
 * Parses one tab-separated text into a PageEvent and writes the table behind that parsing as JSON.
 * Both jobs walk Kinds(), so a row changed there changes what is accepted and what is published
 * together. ParsePageEvent splits the text, finds the row by its first part, then lets Read fill
 * the event through the row's member pointers. Any mismatch gives no event rather than a
 * half-filled one.
 */
#include "backends/web/PageEvents.h"

#include <charconv>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/UiEvent.h"
#include "text/JsonString.h"

namespace {

using Member = std::variant<std::string PageEvent::*, int PageEvent::*, unsigned PageEvent::*,
                            std::size_t PageEvent::*>;

struct Field {
  std::string_view name;
  Member member;
};

struct KindOfEvent {
  std::string_view name;
  PageEvent::Kind kind;
  std::vector<Field> fields;
};

// Built on the first call and kept, so every caller sees the same rows at the same addresses. The
// order of a row's fields is the order of the parts in the text.
const std::vector<KindOfEvent>& Kinds() {
  using K = PageEvent::Kind;
  static const std::vector<KindOfEvent> kinds = {
      {"down", K::KeyDown, {{"code", &PageEvent::code}, {"typed", &PageEvent::typed}, {"modifiers", &PageEvent::modifiers}}},
      {"up", K::KeyUp, {{"code", &PageEvent::code}, {"modifiers", &PageEvent::modifiers}}},
      {"click", K::Click, {{"x", &PageEvent::x}, {"y", &PageEvent::y}}},
      {"menu", K::Menu, {{"item", &PageEvent::item}}},
      {"control", K::Control, {{"control", &PageEvent::control}}},
      {"activate", K::Activate, {}},
      {"deactivate", K::Deactivate, {}},
  };
  return kinds;
}

struct ModifierBit {
  std::string_view name;
  unsigned bit;
};
constexpr ModifierBit kModifierBits[] = {{"shift", ssShift}, {"alt", ssAlt}, {"ctrl", ssCtrl}};

// Returns at least one part, even for empty text, so a caller may read the first unchecked. Empty
// parts are kept: "up" and a tab gives "up" and "". The parts are views into the text and must not
// outlive it.
std::vector<std::string_view> SplitAtTabs(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t tab = text.find('\t', start);
    parts.push_back(text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return parts;
    start = tab + 1;
  }
}

// Sets the member from the field's text; false when a number is not one, whole.
bool Read(PageEvent& event, const Member& member, std::string_view text) {
  return std::visit(
      [&](auto pointer) {
        auto& value = event.*pointer;
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, std::string>) {
          value = std::string(text);
          return true;
        } else {
          // The number type decides the range: a minus sign is refused for an unsigned member.
          // "12x" reads 12 but stops before the end, so it is refused too.
          const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
          return !text.empty() && error == std::errc() && end == text.data() + text.size();
        }
      },
      member);
}

}  // namespace

std::optional<PageEvent> ParsePageEvent(std::string_view text) {
  const std::vector<std::string_view> parts = SplitAtTabs(text);
  for (const KindOfEvent& kind : Kinds()) {
    if (kind.name != parts[0]) continue;
    // One part more than the fields, for the kind: a click needs three, "click", x and y. A tab
    // inside a field would add a part and lose the event.
    if (parts.size() != kind.fields.size() + 1) return std::nullopt;
    PageEvent event;
    event.kind = kind.kind;
    for (std::size_t i = 0; i < kind.fields.size(); ++i)
      if (!Read(event, kind.fields[i].member, parts[i + 1])) return std::nullopt;
    return event;
  }
  return std::nullopt;
}

std::string PageEventsJson() {
  std::string json = "{\"kinds\":{";
  for (const KindOfEvent& kind : Kinds()) {
    if (&kind != &Kinds().front()) json += ',';
    AppendJsonString(json, kind.name);
    json += ":[";
    for (const Field& field : kind.fields) {
      if (&field != &kind.fields.front()) json += ',';
      AppendJsonString(json, field.name);
    }
    json += ']';
  }
  json += "},\"modifierBits\":{";
  for (const ModifierBit& modifier : kModifierBits) {
    if (&modifier != &kModifierBits[0]) json += ',';
    AppendJsonString(json, modifier.name);
    json += ':' + std::to_string(modifier.bit);
  }
  return json + "}}";
}
