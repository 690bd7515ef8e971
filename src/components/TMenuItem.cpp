/*
 * Builds the menu tree, interprets the ampersands in captions and searches depth first, an item
 * before its children.
 */
#include "components/TMenuItem.h"

TMenuItem& TMenuItem::Add(std::string name, std::string caption, int shortCut, std::function<void()> onClick) {
  auto item = std::make_unique<TMenuItem>();
  item->Name = std::move(name);
  item->Caption = std::move(caption);
  item->ShortCut = shortCut;
  item->OnClick = std::move(onClick);
  Items.push_back(std::move(item));
  // The reference stays valid when siblings are added, because the vector moves only the owning
  // pointers.
  return *Items.back();
}

std::string TMenuItem::DisplayCaption() const {
  std::string shown;
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    // A single ampersand is dropped, a doubled one shown once and a trailing one kept: "&Save &&
    // Quit" gives "Save & Quit".
    if (Caption[i] == '&' && i + 1 < Caption.size() && Caption[i + 1] != '&') continue;
    shown += Caption[i];
    if (Caption[i] == '&') ++i;
  }
  return shown;
}

char TMenuItem::AccessLetter() const {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] != '&') return Caption[i + 1];
    ++i;
  }
  return 0;
}

TMenuItem* TMenuItem::Find(std::string_view name) {
  if (Name == name) return this;
  for (auto& child : Items)
    if (TMenuItem* found = child->Find(name)) return found;
  return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(int virtualKey) {
  // Items without a shortcut hold 0, so a search for 0 must match nothing.
  if (virtualKey != 0 && ShortCut == virtualKey) return this;
  for (auto& child : Items)
    if (TMenuItem* found = child->FindShortCut(virtualKey)) return found;
  return nullptr;
}
