// The keyboard on the real SDL backend with synthetic SDL events on the
// dummy video driver, so these run without any display: keys become the
// game's virtual-key codes and characters, and the menu bar opened from
// the keyboard steers as a desktop menu bar does.
#include <SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/SdlMenuBar.h"
#include "platform/VirtualKeys.h"
#include "sdl/SdlGameFixture.h"

namespace {

class KeyboardTest : public SdlGameFixture {
 protected:
  Uint32 Window() { return backend->GameWindow().Id(); }

  void Key(SDL_Scancode scancode, bool down, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = Window();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }
  void Press(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
    Key(scancode, true, modifiers);
    Key(scancode, false, modifiers);
  }
  void Type(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = Window();
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  static std::vector<int> KeysDown(const std::vector<UiEvent>& messages) {
    std::vector<int> keys;
    for (const UiEvent& message : messages)
      if (message.type == UiEvent::Type::KeyDown) keys.push_back(message.key);
    return keys;
  }
  static std::string Characters(const std::vector<UiEvent>& messages) {
    std::string typed;
    for (const UiEvent& message : messages)
      if (message.type == UiEvent::Type::Character) typed += message.character;
    return typed;
  }
};

struct KeyCase {
  const char* name;
  SDL_Scancode scancode;
  Uint16 modifiers;
  int virtualKey;
  unsigned shift;
  std::string characters;  // what the press types besides any text input
};

class KeyTranslationTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslationTest, BecomesTheVirtualKeyAndItsCharacter) {
  const KeyCase& c = GetParam();
  Press(c.scancode, c.modifiers);
  const std::vector<UiEvent> messages = Pump();
  ASSERT_EQ(KeysDown(messages), std::vector<int>{c.virtualKey});
  for (const UiEvent& message : messages) {
    if (message.type == UiEvent::Type::KeyDown) {
      EXPECT_EQ(message.shift, c.shift);
    }
    if (message.type == UiEvent::Type::KeyUp) {
      EXPECT_EQ(message.key, c.virtualKey);
    }
  }
  EXPECT_EQ(Characters(messages), c.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslationTest,
    ::testing::Values(KeyCase{"Left", SDL_SCANCODE_LEFT, KMOD_NONE, VK_LEFT, 0, ""},
                      KeyCase{"LetterZ", SDL_SCANCODE_Z, KMOD_NONE, 'Z', 0, ""},
                      KeyCase{"ShiftedLetter", SDL_SCANCODE_K, KMOD_LSHIFT, 'K', ssShift, ""},
                      KeyCase{"DigitRow", SDL_SCANCODE_1, KMOD_NONE, '1', 0, ""},
                      KeyCase{"PadEight", SDL_SCANCODE_KP_8, KMOD_NUM, VK_NUMPAD0 + 8, 0, ""},
                      KeyCase{"F2", SDL_SCANCODE_F2, KMOD_NONE, VK_F2, 0, ""},
                      KeyCase{"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, VK_ESCAPE, 0, "\x1b"},
                      KeyCase{"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, VK_RETURN, 0, "\r"},
                      KeyCase{"AltEnterTypesNothing", SDL_SCANCODE_RETURN, KMOD_LALT, VK_RETURN, ssAlt, ""},
                      KeyCase{"CtrlLetter", SDL_SCANCODE_C, KMOD_LCTRL, 'C', ssCtrl, "\x03"}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyboardTest, TypedTextArrivesInCodePage1254) {
  Type("kux");
  Type("\xC3\xBC\xC4\xB1");  // "üı"
  EXPECT_EQ(Characters(Pump()), "kux\xFC\xFD");
}

// ------------------------------------------------------------------ the menu bar

class MenuBarTest : public KeyboardTest {
 protected:
  SdlMenuBar& Bar() { return *backend->GameWindow().MenuBar(); }

  // The bar as the window shows it now: its rows of pixels, read back from
  // the renderer after a redraw.
  std::vector<Uint32> BarPixels() {
    SdlGameWindow& window = backend->GameWindow();
    window.Redraw();
    SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
    int width = 0;
    SDL_GetRendererOutputSize(renderer, &width, nullptr);
    const SDL_Rect bar{0, 0, width, Bar().Height()};
    std::vector<Uint32> pixels(std::size_t(bar.w * bar.h));
    SDL_RenderReadPixels(renderer, &bar, SDL_PIXELFORMAT_ARGB8888, pixels.data(), bar.w * 4);
    return pixels;
  }

  // Steps the bar as the message loop does while a menu is open: the key,
  // then frames until ImGui has settled.
  void Steer(SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = Window();
    event.key.keysym.scancode = scancode;
    Bar().Feed(event);
    event.type = SDL_KEYUP;
    Settle();
    Bar().Feed(event);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 4; ++i) backend->GameWindow().Redraw();
  }
};

TEST_F(MenuBarTest, LeftAndRightMoveToTheNeighbouringMenuRoundTheEnds) {
  ASSERT_TRUE(Bar().OpenByAccessLetter('G'));
  Settle();
  ASSERT_EQ(Bar().OpenMenu(), 0u) << "Game";
  const struct {
    SDL_Scancode key;
    std::size_t menu;
  } steps[] = {{SDL_SCANCODE_RIGHT, 1}, {SDL_SCANCODE_RIGHT, 2}, {SDL_SCANCODE_RIGHT, 0},
               {SDL_SCANCODE_LEFT, 2},  {SDL_SCANCODE_LEFT, 1}};
  for (const auto& step : steps) {
    Steer(step.key);
    EXPECT_TRUE(Bar().MenuOpen());
    EXPECT_EQ(Bar().OpenMenu(), step.menu);
  }
  Steer(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Bar().MenuOpen());
}

// Through the whole backend: a menu opened with Alt+letter takes every key
// until Esc closes it; no key reaches the game, the window stays a window,
// and the bar looks as it did before, with no title left marked.
TEST_F(MenuBarTest, EscClosesTheMenuAndNothingElse) {
  Pump();
  const std::vector<Uint32> before = BarPixels();
  for (SDL_Scancode steer : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}) {
    SCOPED_TRACE(SDL_GetScancodeName(steer));
    Press(SDL_SCANCODE_O, KMOD_LALT);
    Press(steer);
    Press(SDL_SCANCODE_ESCAPE);
    const std::vector<UiEvent> messages = Pump();
    EXPECT_EQ(KeysDown(messages), std::vector<int>{}) << "the menu took every key";
    EXPECT_EQ(Characters(messages), "");
    EXPECT_FALSE(Bar().MenuOpen());
    EXPECT_TRUE(backend->GameWindow().MenuBarShown()) << "still in a window";
    EXPECT_TRUE(BarPixels() == before) << "no title stays marked";
  }
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(KeysDown(Pump()), std::vector<int>{VK_ESCAPE}) << "with the menu closed, Esc is the game's again";
}

}  // namespace
