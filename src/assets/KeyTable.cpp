#include "assets/Catalogue.h"
#include "platform/VirtualKeys.h"

TKeyAssigns KeyTable() {
  TKeyAssigns keys{};
  keys[0] = {'K', VK_UP, 104};     // numeric pad 8
  keys[1] = {'J', VK_DOWN, 98};    // numeric pad 2
  keys[2] = {'H', VK_LEFT, 100};   // numeric pad 4
  keys[3] = {'L', VK_RIGHT, 102};  // numeric pad 6
  keys[4] = {'Z', VK_SPACE, 0};
  keys[5] = {'X', VK_RETURN, 0};
  keys[12] = {VK_F2, 0, 0};
  return keys;
}
