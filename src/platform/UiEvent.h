#pragma once
#include <cstdint>
#include <string>

// Modifier states that come with a key press.
enum TShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// One message of the application's loop, from a window system or a script.
struct UiEvent {
  enum class Type {
    KeyDown,       // key: virtual-key code, shift: modifiers
    KeyUp,         // key
    Character,     // character: one typed byte (code page 1254)
    MenuCommand,   // item: the menu item's designer name
    Activate,      // the application got the focus
    Deactivate,    // the application lost it
    LoadingClick,  // x, y: a click on the loading screen, or item: the control clicked
    CloseGameWindow,
    Quit,          // the session ends (window manager, signal, end of a script)
  };
  Type type = Type::Quit;
  int key = 0;
  unsigned shift = 0;
  char character = 0;
  int x = 0, y = 0;
  std::string item;
};

// A message that carries nothing but its type.
inline UiEvent Message(UiEvent::Type type) {
  UiEvent event;
  event.type = type;
  return event;
}

// A key going down or up, with the modifiers held.
inline UiEvent KeyMessage(UiEvent::Type type, int virtualKey, unsigned shift = 0) {
  UiEvent event = Message(type);
  event.key = virtualKey;
  event.shift = shift;
  return event;
}

// One typed byte.
inline UiEvent Typed(char c) {
  UiEvent event = Message(UiEvent::Type::Character);
  event.character = c;
  return event;
}
