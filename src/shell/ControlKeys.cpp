#include "shell/ControlKeys.h"

#include <stdexcept>

#include "assets/Catalogue.h"
#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"

ControlKeys ControlKeys::Today() {
  const TKeyAssigns table = KeyTable();
  ControlKeys today;
  for (int action = 0; action < kActionCount; ++action) today.keys[std::size_t(action)] = table[std::size_t(action)];
  return today;
}

bool AssignableKey(int virtualKey) {
  return virtualKey != 0 && virtualKey != VK_ESCAPE && !(virtualKey >= VK_F1 && virtualKey <= VK_F12);
}

ActionKeys ParseActionKeys(std::string_view text) {
  ActionKeys keys{};
  std::size_t count = 0, start = 0;
  while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string name(text.substr(start, end - start));
    start = end;
    const int key = KeyCodeOf(name);
    if (key == 0) throw std::invalid_argument("'" + name + "' is not a key name");
    if (!AssignableKey(key)) throw std::invalid_argument(name + " keeps its own use");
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
