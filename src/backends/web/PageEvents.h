#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the page tells the program: keys, clicks, menu choices and focus
// changes. Their kinds and fields are listed once, in a table here, that
// both sides read: the program parses each event by it, and the page gets
// it as JSON when it starts (PageEventsJson) and builds each event by it,
// refusing a kind or a field the table does not list. An event travels as
// its kind, then its fields in the table's order, separated by tabs.
struct PageEvent {
  enum class Kind { KeyDown, KeyUp, Click, Menu, Control, Activate, Deactivate };
  Kind kind = Kind::Activate;
  std::string code;        // down, up: the key's place (KeyboardEvent.code)
  std::string typed;       // down: what the key types (KeyboardEvent.key)
  unsigned modifiers = 0;  // down, up: the held modifier keys, in the bits the table names
  int x = 0, y = 0;        // click: on the canvas, in the frame's own pixels
  std::string item;        // menu: the chosen item's name
  std::size_t control = 0;  // control: the clicked control's place in the dialog's tab order
};

// The event the text describes; none when the table has no such kind, or
// the fields are not the kind's, or a number is not a number.
std::optional<PageEvent> ParsePageEvent(std::string_view text);

// The table for the page: {"kinds":{KIND:[FIELD, ...], ...},
// "modifierBits":{"shift":BIT,"alt":BIT,"ctrl":BIT}}.
std::string PageEventsJson();
