// The menu's check marks on the real SDL backend, drawn by the dummy video
// driver's software renderer and read back from it: a checked item shows
// that it is checked, by the menu's own pixels.
#include <SDL.h>

#include <set>
#include <vector>

#include "backends/sdl/SdlMenuBar.h"
#include "sdl/SdlGameFixture.h"

namespace {

class MenuMarkTest : public SdlGameFixture {
 protected:
  SdlMenuBar& Bar() { return *backend->GameWindow().MenuBar(); }

  // The whole window as it shows now, after the menu has settled.
  std::vector<Uint32> WindowPixels() {
    SdlGameWindow& window = backend->GameWindow();
    for (int i = 0; i < 4; ++i) window.Redraw();
    SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> pixels(std::size_t(width * height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }
};

// Windows shows a checked item that has a picture with the picture pressed
// in: a sunken frame round it, dark above and left, white below and right.
// The Options menu is open and nothing else changes between the two looks,
// so every pixel that differs is the mark's.
TEST_F(MenuMarkTest, ACheckedItemWithAPictureLooksPressedIn) {
  constexpr Uint32 kDark = 0xFF808080, kWhite = 0xFFFFFFFF;
  for (TMenuItem* item : {form->OptionSound, form->OptionFullScreen}) {
    SCOPED_TRACE(item->Name);
    ASSERT_TRUE(Bar().OpenByAccessLetter('O'));
    item->Checked = false;
    const std::vector<Uint32> unchecked = WindowPixels();
    ASSERT_TRUE(Bar().MenuOpen());
    item->Checked = true;
    const std::vector<Uint32> checked = WindowPixels();
    std::set<Uint32> markColours;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < checked.size(); ++i)
      if (checked[i] != unchecked[i]) {
        ++changed;
        markColours.insert(checked[i]);
      }
    EXPECT_GT(changed, 0u) << "the checked item looks as the unchecked one";

    EXPECT_TRUE(markColours.contains(kDark)) << "no dark edge";
    EXPECT_TRUE(markColours.contains(kWhite)) << "no white edge";
    Bar().CloseMenus();
    WindowPixels();
  }
}

}  // namespace
