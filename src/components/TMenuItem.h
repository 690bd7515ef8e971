#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/Bitmap.h"

// A menu item as the form designer left it. Captions keep their ampersand
// (the access letter follows it); "-" is a separator.
class TMenuItem {
 public:
  std::string Name;
  std::string Caption;
  int ShortCut = 0;  // virtual-key code, 0 for none
  bool Checked = false;
  int GroupIndex = 0;
  // The small picture beside the caption, empty for none. Its bottom-left
  // pixel's colour is transparent, as in the original's menu bitmaps.
  DecodedBitmap Bitmap;
  std::function<void()> OnClick;
  std::vector<std::unique_ptr<TMenuItem>> Items;

  TMenuItem& Add(std::string name, std::string caption, int shortCut = 0, std::function<void()> onClick = {});
  bool IsSeparator() const { return Caption == "-"; }
  // The caption without its ampersand, and the access letter (0 for none).
  std::string DisplayCaption() const;
  char AccessLetter() const;
  void Click() const {
    if (OnClick) OnClick();
  }

  TMenuItem* Find(std::string_view name);
  TMenuItem* FindShortCut(int virtualKey);
};

using TMainMenu = TMenuItem;  // the root: its items are the menu bar
