// The game window's menu carries its items' small pictures as pixels, so
// that a backend draws them from the menu alone.
#include <algorithm>
#include <set>
#include <string>

#include "fixtures/GameFixture.h"
#include "shell/ScriptedNames.h"

namespace {

using MenuPicturesTest = GameFixture;

TEST_F(MenuPicturesTest, FourItemsCarryAPictureOnATransparentCorner) {
  const std::set<std::string> withPicture = {"OptionFullScreen", "OptionSound", "TheZibboRure1", "VostrakPelliwick1"};
  int checked = 0;
  for (const auto& menu : form->MainMenu.Items)
    for (const auto& item : menu->Items) {
      const DecodedBitmap& picture = item->Bitmap;
      if (!withPicture.count(item->Name)) {
        EXPECT_EQ(picture.width * picture.height, 0) << item->Name << " has no picture";
        continue;
      }
      ++checked;
      ASSERT_EQ(picture.width, 16) << item->Name;
      ASSERT_EQ(picture.height, 16) << item->Name;
      ASSERT_EQ(picture.rgb.size(), 16u * 16u) << item->Name;
      const std::uint32_t transparent = picture.RgbAt(0, picture.height - 1);
      const auto shown = std::count_if(picture.rgb.begin(), picture.rgb.end(),
                                       [&](std::uint32_t colour) { return colour != transparent; });
      EXPECT_GT(shown, 16 * 16 / 4) << item->Name << " shows something on its transparent colour";
    }
  EXPECT_EQ(checked, 4);
}

// A script clicks menu items by the names the game gives the script reader:
// exactly the items of the menu that do something.
TEST_F(MenuPicturesTest, ScriptsNameEveryMenuCommand) {
  std::set<std::string> commands;
  for (const auto& menu : form->MainMenu.Items)
    for (const auto& item : menu->Items)
      if (item->OnClick) commands.insert(item->Name);
  const std::vector<std::string> named = GameScriptNames().menuItems;
  EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), commands);
  EXPECT_TRUE(commands.contains(kGameExitItem));
}

}  // namespace
