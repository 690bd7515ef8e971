/*
 * Checks menu items: how a caption is split into the text shown and its access letter, and how
 * items are found in a tree by name or shortcut and clicked. The tree is built through Add, which
 * returns the new item so that children can be added to it.
 */
#include <gtest/gtest.h>

#include "components/TMenuItem.h"

namespace {

struct CaptionCase {
  const char* caption;
  const char* shown;
  char letter;
};
class MenuCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MenuCaptionTest, SplitsAccessLetterFromCaption) {
  TMenuItem item;
  item.Caption = GetParam().caption;
  // A single & is dropped and marks the next letter, while && stands for a plain &: "Fish &&
  // &Chips" shows "Fish & Chips" with the letter C. Without a mark the letter is 0.
  EXPECT_EQ(item.DisplayCaption(), GetParam().shown);
  EXPECT_EQ(item.AccessLetter(), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuCaptionTest,
                         ::testing::Values(CaptionCase{"&Game", "Game", 'G'}, CaptionCase{"&Baslat", "Baslat", 'B'},
                                           CaptionCase{"Tam Ekran", "Tam Ekran", 0},
                                           CaptionCase{"Fish && &Chips", "Fish & Chips", 'C'},
                                           CaptionCase{"Çıkış", "Çıkış", 0}));

TEST(MenuItemTest, FindsItemsByNameAndShortcutAnywhereInTheTree) {
  TMenuItem root;
  int clicked = 0;
  TMenuItem& game = root.Add("GameMenu", "&Game");
  game.Add("GamePause", "&Durdur", 114, [&] { ++clicked; });
  root.Add("OptionMenu", "&Options").Add("OptionFullScreen", "Tam Ekran", 115);
  ASSERT_NE(root.Find("GamePause"), nullptr);
  // The item lies two levels below the root, so the search has to go down into submenus.
  root.Find("GamePause")->Click();
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(root.FindShortCut(115)->Name, "OptionFullScreen");
  EXPECT_EQ(root.FindShortCut(116), nullptr);
  EXPECT_EQ(root.FindShortCut(0), nullptr) << "items without a shortcut never match";
  EXPECT_EQ(root.Find("Nothing"), nullptr);
}

}  // namespace
