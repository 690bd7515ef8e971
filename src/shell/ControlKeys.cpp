/*
 * Checks key names and turns them into rows of three key slots for the input component.
 * ParseActionKeys looks up each name, has WhyNotAssignable judge the key and throws at the first
 * fault; ApplyControls then overwrites the component's rows and fire button.
 */
#include "shell/ControlKeys.h"

#include <stdexcept>

#include "assets/Catalogue.h"
#include "files/FileText.h"
#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"

ControlKeys ControlKeys::Today() {
  const TKeyAssigns table = KeyTable();
  ControlKeys today;
  for (int action = 0; action < kActionCount; ++action) today.keys[std::size_t(action)] = table[std::size_t(action)];
  return today;
}

std::string WhyNotAssignable(int virtualKey) {
  const std::string name = KeyNameOf(virtualKey);
  if (name.empty()) return "a key with no name";
  if (virtualKey == VK_ESCAPE || (virtualKey >= VK_F1 && virtualKey <= VK_F12)) return name + " keeps its own use";
  // The main row's key codes equal the digit characters, so '3' is refused while '5' and '9' pass.
  if (virtualKey >= '0' && virtualKey <= '8' && virtualKey != '5') return name + " jumps to a scene";
  return "";
}

ActionKeys ParseActionKeys(std::string_view text) {
  ActionKeys keys{};
  std::size_t count = 0, start = 0;
  while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
    // After the last name find gives npos, which min cuts to the text's length.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string name(text.substr(start, end - start));
    start = end;
    const int key = KeyCodeOf(name);
    if (key == 0) throw std::invalid_argument(Quoted(name) + " is not a key name");
    if (const std::string why = WhyNotAssignable(key); !why.empty()) throw std::invalid_argument(why);
    // Tested before the write, so a fourth name never lands outside the array; unused slots stay
    // 0.
    if (count == keys.size()) throw std::invalid_argument("more than three keys");
    keys[count++] = key;
  }
  if (count == 0) throw std::invalid_argument("no key");
  return keys;
}

void ApplyControls(const ControlKeys& controls, TDXInput& input) {
  for (int action = 0; action < kActionCount; ++action)
    input.KeyAssigns[std::size_t(action)] = controls.keys[std::size_t(action)];
  input.FireButton = controls.fireButton;
}
