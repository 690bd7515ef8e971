/*
 * Answers by searching the held places for a virtual key, so ReleaseAll lists a key twice when two
 * places hold it.
 */
#include "backends/web/WebKeyboard.h"

#include <algorithm>

std::vector<int> WebKeyboard::ReleaseAll() {
  std::vector<int> released;
  for (const auto& [code, virtualKey] : held_) released.push_back(virtualKey);
  held_.clear();
  return released;
}

bool WebKeyboard::KeyDown(int virtualKey) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& key) { return key.second == virtualKey; });
}
