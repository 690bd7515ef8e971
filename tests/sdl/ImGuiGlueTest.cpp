// Our Dear ImGui glue on SDL's dummy video driver: what the window's events
// make of ImGui's mouse buttons, and where its draw lists land in pixels.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "backends/sdl/ImGuiEventFeed.h"
#include "backends/sdl/ImGuiGeometry.h"

namespace {

// Gives each test its own hidden 64 by 48 window and a new ImGui context, so no button state or
// font carries over from one test to the next.
class ImGuiGlueTest : public testing::Test {
 protected:
  void SetUp() override {
    // The hint has to come before the video subsystem starts, since SDL picks its driver there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("glue", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    context_ = ImGui::CreateContext();
    // With no file name ImGui neither loads nor saves its layout file.
    ImGui::GetIO().IniFilename = nullptr;
  }
  void TearDown() override {
    ImGui::DestroyContext(context_);
    // TearDown also runs after a failed assertion in SetUp, when there may be no window yet.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  static SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
  }

  SDL_Window* window_ = nullptr;
  ImGuiContext* context_ = nullptr;
};

// Both events arrive before the first frame, so the press has to be remembered although the button
// is already up again.
TEST_F(ImGuiGlueTest, AClickShorterThanAFrameIsDownForOneFrame) {
  ImGuiEventFeed feed(window_);
  feed.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
  feed.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
  feed.NewFrame();
  EXPECT_TRUE(ImGui::GetIO().MouseDown[0]);
  feed.NewFrame();
  EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

TEST_F(ImGuiGlueTest, AHeldButtonStaysDownUntilReleased) {
  ImGuiEventFeed feed(window_);
  feed.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  feed.NewFrame();
  feed.NewFrame();
  // SDL numbers the right button 3, while ImGui keeps it at index 1.
  EXPECT_TRUE(ImGui::GetIO().MouseDown[1]);
  EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
  feed.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
  feed.NewFrame();
  EXPECT_FALSE(ImGui::GetIO().MouseDown[1]);
}

TEST_F(ImGuiGlueTest, TheFrameIsTheWindowsSizeAndTheNavigationKeysAreMapped) {
  ImGuiEventFeed feed(window_);
  feed.NewFrame();
  const ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(io.DisplaySize.x, 64.0f);
  EXPECT_EQ(io.DisplaySize.y, 48.0f);
  EXPECT_GT(io.DeltaTime, 0.0f);
  EXPECT_EQ(io.KeyMap[ImGuiKey_Escape], SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(io.KeyMap[ImGuiKey_DownArrow], SDL_SCANCODE_DOWN);
}

// A rectangle drawn with a clip rectangle on its list reaches the pixels
// inside the clip only, and the renderer's own clipping is put back.
TEST_F(ImGuiGlueTest, DrawListsLandClippedInTheRenderersPixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    ImGuiGeometry geometry(renderer);
    // No event feed runs in this test, so the size and time step ImGui needs for a frame are set
    // by hand.
    io.DisplaySize = ImVec2(64, 48);
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // The arguments are two corners, not a corner and a size: columns 10 to 19 and rows 10 to 29
    // stay visible.
    list.PushClipRect(ImVec2(10, 10), ImVec2(20, 30));
    list.AddRectFilled(ImVec2(0, 0), ImVec2(64, 48), IM_COL32(255, 0, 0, 255));
    list.PopClipRect();
    ImGui::Render();
    // This clip covers columns 1 to 3 and rows 2 to 5, wholly outside the list's own, so the red
    // would be missing if it stayed in force during Draw.
    const SDL_Rect callerClip{1, 2, 3, 4};
    SDL_RenderSetClipRect(renderer, &callerClip);
    geometry.Draw(*ImGui::GetDrawData());
    // SDL may batch draw commands; the flush makes them reach the surface before its pixels are
    // read.
    SDL_RenderFlush(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    EXPECT_TRUE(clip.x == 1 && clip.y == 2 && clip.w == 3 && clip.h == 4);
  }
  const auto pixel = [&](int x, int y) {
    // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels; the mask drops
    // the unused top byte.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(pixel(19, 29), 0xFF0000u);
  EXPECT_EQ(pixel(9, 10), 0u);
  EXPECT_EQ(pixel(20, 29), 0u);
  EXPECT_EQ(pixel(15, 30), 0u);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
